#pragma once
// A level knock-out tie goes to a shoot-out: shown through the match port when a human-managed
// team takes part or computer shoot-outs are watched, otherwise decided at random by the rule of
// the competition.
#include <cstdint>

#include "match/match_prompts.h"

// The random shoot-out of each kind of tie: how its two draws become the two tallies.
enum class ShootoutRule {
    TwoLeggedTie,  // national and continental cups: draws 0..7
    NationalTie,   // national-team tournaments: 3 + draws 0..6
    ClubWorldTie,  // club world tournament: draws 0..6, then three or two more
};

// The winning side (1 or 2) and the goals of each side.
struct ShootoutResult {
    int32_t Winner = 1;
    int32_t Side1Goals = 0;
    int32_t Side2Goals = 0;
};

ShootoutResult RandomShootout(ShootoutRule rule);
// The shoot-out of the request: shown through the match port when `mayShow` (a section on the
// clock whose rules call for the dialogs), else or when the port shows nothing, the random one.
ShootoutResult DecideShootoutOutcome(const ShootoutRequest &request, bool mayShow, ShootoutRule rule);
// The first of today's match slots whose home club is one of the two; 0 when none.
int32_t FindPairSlot(int32_t teamA, int32_t teamB);
// Marks the slot's match as decided by a shoot-out, the tallies in the slot's own home and away
// order (side 1 is the team `side1Team`).
void MarkSlotShootout(int32_t slot, int32_t side1Team, const ShootoutResult &result);
