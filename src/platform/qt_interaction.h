#pragma once
// The user port of the game core (state/interaction.h) on Qt: modal message boxes through
// RunModal, pauses in a local event loop, and the sounds opened at start (when the game's sound
// setting is on), the notices of the club's own screens. The app installs it at start.
#include "state/interaction.h"

class QtInteraction : public Interaction {
public:
    void ShowMessage(const std::u16string &text) override;
    void ShowError(const std::u16string &text) override;
    bool Confirm(const std::u16string &text) override;
    void Pause(int milliseconds) override;
    void PlaySound(std::string_view alias) override;
    // Opens the veteran's notice (TForm72) through the screen registry.
    void ShowRetirementNotice(int32_t player) override;
};
