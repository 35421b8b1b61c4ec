#pragma once
// Players tire every 15 ticks, and a fouled player may be hurt.
#include <cstdint>
#include <vector>

#include "match/substitutions.h"
#include "state/match_day_records.h"

// Energy lost by the players on the pitch of the team's line-up of today at that tick.
void ApplyFatigue(int32_t team, int32_t tick);
// The injury check of the fouled side's line-up at the ball's zone (numbered from the home side,
// read as that side sees it): the injured player and his substitute (already on the pitch), each -1
// when none.
TSubstitution InjuryCheck(TLineup &lineup, int32_t zone, int32_t slot);
// The substitutes the injury dialog of a human side offers for the injured player.
std::vector<int32_t> InjurySubstituteCandidates(const TLineup &lineup, int32_t injuredPlayer);
