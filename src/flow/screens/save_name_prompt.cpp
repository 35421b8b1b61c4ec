/*
 * Returns the dialog's outcome text, empty when no name was confirmed.
 */
#include "flow/screens/save_name_prompt.h"

#include <QApplication>

#include "platform/screen_registry.h"

std::string QtSavePrompts::AskSaveName() {
    return OpenScreen({.Screen = ScreenId::SaveName}, QApplication::activeWindow()).Text;
}
