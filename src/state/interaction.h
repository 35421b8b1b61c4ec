#pragma once
// The one port through which game logic asks or tells the user something. The Qt screens install
// dialogs; tests and headless runs install an automatic implementation that makes the computer's
// choice and never blocks or sleeps.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The answer of a match dialog that was not shown: the engine then makes the computer's choice.
constexpr int32_t ComputerDecides = -2;

// A penalty kicked by or against a side that a human coaches.
struct PenaltyDialogRequest {
    int32_t KickingTeam = -1;
    int32_t DefendingTeam = -1;
    int32_t Keeper = -1;  // the goalkeeper faced, -1 none
    // Human side kicking: the players on the pitch to choose from, in the board's display order.
    std::vector<int32_t> Candidates;
    int32_t Taker = -1;  // computer side kicking: its taker
};

// An injured player of a side that a human coaches, with the substitutes the dialog offers.
struct InjuryDialogRequest {
    int32_t Team = -1;
    int32_t InjuredPlayer = -1;
    int32_t MatchSlot = 0;
    std::vector<int32_t> Candidates;  // may be empty: the side then loses its substitutions
};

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
    // Asks for the name of a new save; the chosen file name ending in ".s10", or empty when the user
    // gave none.
    virtual std::string AskSaveName() = 0;

    // Plays one of the game's sounds by alias ("gol", "penalty", "contusao" ...).
    virtual void PlaySound(std::string_view) {}
    // A human side kicks a penalty: the chosen taker (one of the candidates), or ComputerDecides.
    virtual int32_t ChoosePenaltyKicker(const PenaltyDialogRequest &) { return ComputerDecides; }
    // A computer side kicks at a human side: shows the taker and the keeper; false when nothing is
    // shown and the computer decides the kick.
    virtual bool ShowPenaltyKick(const PenaltyDialogRequest &) { return false; }
    // The outcome of a penalty shown by one of the two calls above, as language text number.
    virtual void ShowPenaltyOutcome(int32_t) {}
    // A human side's player is injured: the substitute chosen from the candidates, -1 for none, or
    // ComputerDecides.
    virtual int32_t ChooseInjurySubstitute(const InjuryDialogRequest &) { return ComputerDecides; }
};

// Makes the computer's choice, remembers what it was told, never blocks.
class AutomaticInteraction : public Interaction {
public:
    void ShowMessage(const std::u16string &text) override { lastMessage = text; ++messageCount; }
    bool Confirm(const std::u16string &) override { return confirmAnswer; }
    void Pause(int milliseconds) override { pausedMs += milliseconds; }
    std::string AskSaveName() override { return scriptedSaveName; }
    void PlaySound(std::string_view alias) override { soundsPlayed.emplace_back(alias); }
    int32_t ChoosePenaltyKicker(const PenaltyDialogRequest &) override {
        ++penaltyDialogs;
        return ComputerDecides;
    }
    bool ShowPenaltyKick(const PenaltyDialogRequest &) override {
        ++penaltyDialogs;
        return false;
    }
    int32_t ChooseInjurySubstitute(const InjuryDialogRequest &) override {
        ++injuryDialogs;
        return ComputerDecides;
    }

    std::u16string lastMessage;
    int messageCount = 0;
    bool confirmAnswer = true;
    long long pausedMs = 0;
    std::string scriptedSaveName;
    std::vector<std::string> soundsPlayed;
    int penaltyDialogs = 0;
    int injuryDialogs = 0;
};

// The port in use; an AutomaticInteraction until the app installs its own.
Interaction &UserPort();
// Installs a port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<Interaction> InstallUserPort(std::shared_ptr<Interaction> port);
