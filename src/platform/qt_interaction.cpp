/*
 * Passes the game core's messages, questions, pauses, sounds and retirement notice on to the Qt
 * helpers, turning the core's UTF-16 and UTF-8 text into QString.
 */
#include "platform/qt_interaction.h"

#include <QString>

#include "platform/message_boxes.h"
#include "platform/modal_runner.h"
#include "platform/screen_registry.h"
#include "platform/sound_aliases.h"
#include "state/game_state.h"

void QtInteraction::ShowMessage(const std::u16string &text) {
    ShowMessageBox(QString::fromStdU16String(text));
}

void QtInteraction::ShowError(const std::u16string &text) {
    ShowMessageBox(QString::fromStdU16String(text), MessageIcon::Error);
}

bool QtInteraction::Confirm(const std::u16string &text) { return AskYesNo(QString::fromStdU16String(text)); }

void QtInteraction::Pause(int milliseconds) { RunBlockingPause(milliseconds); }

void QtInteraction::ShowRetirementNotice(int32_t player) {
    OpenScreen({.Screen = ScreenId::VeteranNotice, .Player = player});
}


// A string_view need not end in a zero, so its length goes along. The sound setting is read on
// each call, so a change counts from the next sound.
void QtInteraction::PlaySound(std::string_view alias) {
    PlaySoundAlias(QString::fromUtf8(alias.data(), static_cast<qsizetype>(alias.size())), GameState.SoundOn != 0);
}
