/*
 * Enters two forms in the screen registry, one modeless and one modal that also takes the
 * request's text; until this has run, OpenScreen opens neither.
 */
#include "platform/platform_screens.h"

#include "platform/dpi_warning.h"
#include "platform/message_box_form.h"
#include "platform/screen_registry.h"

void RegisterPlatformScreens() {
    RegisterScreen({ScreenId::DpiWarning, "TForm17", ScreenMode::Modeless,
                    [](const ScreenRequest &, QWidget *parent) { return new TForm17(parent); }});
    RegisterScreen({ScreenId::Message, "TForm33", ScreenMode::Modal,
                    [](const ScreenRequest &request, QWidget *parent) { return new TForm33(request.Text, parent); }});
}
