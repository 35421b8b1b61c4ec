#pragma once
// Turns a line-up into the numbers the engine plays with: attack and defence in each of the 12
// zones (numbered from the side's own goal) and the goalkeeper value, and names its formation.
#include <string>

#include "state/match_day_records.h"
#include "state/one_based.h"

// The zones a position code covers (own zones); a code with two zones gives its full value to both.
struct TCodeZones {
    int Count = 0;
    int32_t Zones[2] = {0, 0};
};
extern const OneBased<TCodeZones, PositionCodeCount> PositionZones;

// Rewrites ZoneAttack, ZoneDefence and Goalkeeper of the line-up from its players on the pitch.
void ComputeZoneStrengths(TLineup &lineup);
// The same for row `lineup` of Lineups; an index without a row does nothing.
void ComputeZoneStrengths(int32_t lineup);
// Defenders, midfielders and forwards of slots 1..10 joined by "-", such as "4-4-2".
std::string FormationText(const TLineup &lineup);
