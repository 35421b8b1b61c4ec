#pragma once
// The port through which a match asks the coach of a human side (the penalty kicker, the substitute
// for an injured player) and shows him a penalty kicked at his side. A prompt that shows nothing
// answers ComputerDecides and the engine makes the computer's choice, as in every headless run.
#include <cstdint>
#include <memory>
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

class MatchPrompts {
public:
    virtual ~MatchPrompts() = default;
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

// Leaves every choice to the computer and counts the dialogs it was asked for.
class AutomaticMatchPrompts : public MatchPrompts {
public:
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

    int penaltyDialogs = 0;
    int injuryDialogs = 0;
};

// The match port in use; automatic until the app installs its dialogs.
MatchPrompts &MatchPort();
// Installs a match port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<MatchPrompts> InstallMatchPort(std::shared_ptr<MatchPrompts> port);
