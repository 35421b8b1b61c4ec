#pragma once
// The two-legged knock-out ties of the national cups (kind 2) and the continental cups (kinds 4
// and 6): who goes through after the second leg, the loser's exit, the confidence both clubs gain
// or lose, the next stage's pairings, and the champion's titles and prizes after the final.
#include <cstdint>

class RoundTickObserver;

// The outcome of a tie from its two legs (club A at home in the first, B in the second).
enum class TieOutcome : int32_t { FirstClub = 1, SecondClub = 2, Level = 3 };

// Legs won first, then the goals of both legs, then the goals scored away; level when all agree.
// No extra time is played: a level tie goes straight to the shoot-out.
TieOutcome DecideTie(int32_t firstHomeGoals, int32_t firstAwayGoals, int32_t secondHomeGoals,
                     int32_t secondAwayGoals);

// Settles every tie of the stage of today's kind whose second leg was played today in section
// `section`, fills the next stage or, after the final, crowns the champion. `onClock`: the section
// ran on the clock, so a shoot-out may be shown and is followed by a short pause.
void ResolveTwoLeggedTies(int32_t kind, int32_t section, bool onClock, RoundTickObserver *observer);

// The side (1 for A, 2 for B) that wins the shoot-out of the tie whose first leg is `firstLeg`.
int32_t DecideTwoLeggedShootout(int32_t kind, int32_t section, int32_t firstLeg, bool onClock,
                                RoundTickObserver *observer);

// The loser of the tie leaves the competition with his finish recorded.
void RecordCupExit(int32_t kind, int32_t firstLeg, int32_t winner);
// Confidence of the board and the fans after a tie, by kind and stage.
void UpdateTieConfidence(int32_t kind, int32_t stage, int32_t loser, int32_t winner);
// Placings, title coaches, top scorer, titles, prizes and ranking points after a cup final.
void CloseCup(int32_t kind, int32_t champion, int32_t runnerUp);
