#pragma once
// The port through which any part of the game tells or asks the user the few things every subsystem
// needs: a notice, an error, a yes/no question, a pause, a sound. The questions of one subsystem
// have ports of their own beside its rules (match/match_prompts.h, club/market_prompts.h,
// club/career_prompts.h, flow/save_prompts.h). The Qt screens install dialogs; tests and headless
// runs keep the automatic side, which never blocks or sleeps.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Interaction {
public:
    virtual ~Interaction() = default;

    // A notice with one OK button (fixed texts such as "Error saving", or a language text).
    virtual void ShowMessage(const std::u16string &text) = 0;
    // A notice of a failure ("Error saving", "Invalid file"), shown with an error sign.
    virtual void ShowError(const std::u16string &text) { ShowMessage(text); }
    // A yes/no question; true for yes.
    virtual bool Confirm(const std::u16string &text) = 0;
    // A blocking pause of the game's flow (the dialogs' waits); headless runs return at once.
    virtual void Pause(int milliseconds) = 0;
    // Plays one of the game's sounds by alias ("gol", "penalty", "contusao" ...).
    virtual void PlaySound(std::string_view) {}
    // The notice that a veteran (a player index) has left the human club whose turn it is, shown
    // once he is gone; display only, and nothing is shown where nobody watches.
    virtual void ShowRetirementNotice(int32_t) {}
};

// Remembers what it was told, answers yes, never blocks.
class AutomaticInteraction : public Interaction {
public:
    void ShowMessage(const std::u16string &text) override { lastMessage = text; ++messageCount; }
    bool Confirm(const std::u16string &) override { return confirmAnswer; }
    void Pause(int milliseconds) override { pausedMs += milliseconds; }
    void PlaySound(std::string_view alias) override { soundsPlayed.emplace_back(alias); }

    std::u16string lastMessage;
    int messageCount = 0;
    bool confirmAnswer = true;
    long long pausedMs = 0;
    std::vector<std::string> soundsPlayed;
};

// The port in use; an AutomaticInteraction until the app installs its own.
Interaction &UserPort();
// Installs a port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<Interaction> InstallUserPort(std::shared_ptr<Interaction> port);
