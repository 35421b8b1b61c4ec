#pragma once
// The values the engine shares with the round screen and the match dialogs (none is saved).
#include <cstdint>

// The section now being played is simulated at once: no dialog opens and no sound plays, the
// engine's own choices stand for every team.
extern bool InstantSimulation;

// The penalty of a human side: kicking and defending team, the result (1 scored, 2 missed) and the
// player who kicked.
extern int32_t PenaltyTeam;
extern int32_t PenaltyOpponent;
extern int32_t PenaltyResult;
extern int32_t PenaltyTaker;

// The injured player of a human side and the substitute chosen for him (-1 none).
extern int32_t InjuryTeam;
extern int32_t InjuredPlayer;
extern int32_t InjurySubstituteChoice;

// Engine states of jogos.EngineState: what the next step of a match has to settle.
constexpr int32_t StateNotStarted = 0;
constexpr int32_t StateRestart = -1;
constexpr int32_t StateBallLost = 1;
constexpr int32_t StatePassCompleted = 2;
constexpr int32_t StateShotWide = 3;
constexpr int32_t StateKeeperHolds = 6;
constexpr int32_t StateCorner = 7;
constexpr int32_t StateMisplacedPass = 9;
constexpr int32_t StateEmptyZone = 10;
constexpr int32_t StateFoul = 11;
constexpr int32_t StateCardShown = 12;
constexpr int32_t StateInjury = 17;

// Outcome kinds of a step that only move statistics (the others are event kinds).
constexpr int32_t OutcomeBallLost = 1;
constexpr int32_t OutcomePass = 2;
constexpr int32_t OutcomeShotWide = 3;
constexpr int32_t OutcomeFoul = 5;
constexpr int32_t OutcomeShotSaved = 6;
constexpr int32_t OutcomeCorner = 7;
constexpr int32_t OutcomeMisplacedPass = 9;
constexpr int32_t OutcomeEmptyZone = 10;

// What one engine step settled; every field -1 until the step sets it.
struct TStepResult {
    int32_t Zone = -1;       // absolute zone of the ball
    int32_t Side = -1;       // side in possession after the step
    int32_t State = -1;      // next engine state
    int32_t Kind = -1;       // outcome or event kind
    int32_t EventSide = -1;
    int32_t Player = -1;
    int32_t Value = -1;
    int32_t Spare = -1;
};
