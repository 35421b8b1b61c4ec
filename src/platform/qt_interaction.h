#pragma once
// The user port of the game core (state/interaction.h) on Qt: modal message boxes through
// RunModal and pauses in a local event loop. The app installs it at start.
#include <functional>

#include "state/interaction.h"

class QtInteraction : public Interaction {
public:
    void ShowMessage(const std::u16string &text) override;
    void ShowError(const std::u16string &text) override;
    bool Confirm(const std::u16string &text) override;
    void Pause(int milliseconds) override;
    // Runs the save-name dialog the screens registered; empty when none is registered.
    std::string AskSaveName() override;

    // The screens register their save-name dialog here (it returns the chosen file name or empty).
    static void SetSaveNameDialog(std::function<std::string()> dialog);
};
