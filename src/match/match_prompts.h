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

// A knock-out tie level after its match (or both legs) goes to a shoot-out. The port shows it when
// a human-managed team takes part (the coach orders his kickers first) or when computer shoot-outs
// are watched; the rules then write the outcome into the slot, the fixture or the tie.
struct ShootoutRequest {
    int32_t Kind = 0;              // TGameState.CurrentKind
    int32_t Tie = 0;               // the first-leg fixture, or the row of ClubWorldCupTies / NationalKnockout
    int32_t HomeTeam = -1;         // side 1: the first leg's home club, or TeamA
    int32_t AwayTeam = -1;         // side 2
    int32_t MatchSlot = 0;         // today's RoundMatches slot of the pair, 0 none
    bool HomeHuman = false;        // the side's coach orders its kickers
    bool AwayHuman = false;
};

// A shoot-out that was shown: the winning side and the goals of each side. Winner ComputerDecides
// (or anything but 1 and 2): nothing was shown and the random shoot-out of the rules decides.
struct ShootoutOutcome {
    int32_t Winner = ComputerDecides;  // 1 side 1, 2 side 2
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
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
    // A shoot-out to show (see ShootoutRequest); a default outcome lets the computer decide.
    virtual ShootoutOutcome PlayShootout(const ShootoutRequest &) { return {}; }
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

    ShootoutOutcome PlayShootout(const ShootoutRequest &) override {
        ++shootoutDialogs;
        return {};
    }

    int penaltyDialogs = 0;
    int injuryDialogs = 0;
    int shootoutDialogs = 0;
};

// The match port in use; automatic until the app installs its dialogs.
MatchPrompts &MatchPort();
// Installs a match port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<MatchPrompts> InstallMatchPort(std::shared_ptr<MatchPrompts> port);
