#pragma once
// The one port through which game logic asks or tells the user something. The Qt screens install
// dialogs; tests and headless runs install an automatic implementation that makes the computer's
// choice and never blocks or sleeps.
#include <memory>
#include <string>

class Interaction {
public:
    virtual ~Interaction() = default;

    // A notice with one OK button (fixed texts such as "Error saving", or a language text).
    virtual void ShowMessage(const std::u16string &text) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(const std::u16string &text) = 0;
    // A blocking pause of the game's flow (the dialogs' waits); headless runs return at once.
    virtual void Pause(int milliseconds) = 0;
    // Asks for the name of a new save; the chosen file name ending in ".s10", or empty when the user
    // gave none.
    virtual std::string AskSaveName() = 0;
};

// Makes the computer's choice, remembers what it was told, never blocks.
class AutomaticInteraction : public Interaction {
public:
    void ShowMessage(const std::u16string &text) override { lastMessage = text; ++messageCount; }
    bool Confirm(const std::u16string &) override { return confirmAnswer; }
    void Pause(int milliseconds) override { pausedMs += milliseconds; }
    std::string AskSaveName() override { return scriptedSaveName; }

    std::u16string lastMessage;
    int messageCount = 0;
    bool confirmAnswer = true;
    long long pausedMs = 0;
    std::string scriptedSaveName;
};

// The port in use; an AutomaticInteraction until the app installs its own.
Interaction &UserPort();
// Installs a port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<Interaction> InstallUserPort(std::shared_ptr<Interaction> port);
