#include "match/zone_strengths.h"

#include <array>

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "state/rounding.h"

const OneBased<TCodeZones, PositionCodeCount> PositionZones{{{
    {0, {0, 0}},   {2, {3, 6}},   {2, {2, 3}},  {1, {2, 0}},   {2, {2, 1}},  {2, {2, 3}},
    {1, {2, 0}},   {2, {2, 1}},   {2, {1, 4}},  {2, {6, 9}},   {2, {5, 6}},  {1, {5, 0}},
    {2, {5, 4}},   {2, {8, 9}},   {1, {8, 0}},  {2, {8, 7}},   {2, {4, 7}},  {1, {12, 0}},
    {2, {11, 12}}, {1, {11, 0}},  {2, {11, 10}}, {2, {11, 12}}, {1, {11, 0}}, {2, {11, 10}},
    {1, {10, 0}},
}}};

namespace {
// Sums of one line-up, indexed 1..12 like the zones (element 0 unused).
struct ZoneSums {
    std::array<int64_t, PitchZoneCount + 1> attack{};
    std::array<int64_t, PitchZoneCount + 1> defence{};
    int64_t goalkeeper = 0;
    std::array<int, PositionCodeCount + 1> occupied{};  // players counted on each code
};

// Round(value x tenths / 10), exactly.
int64_t Tenths(int64_t value, int64_t tenths) { return RoundRatio(value * tenths, 10); }

void ScaleZones(std::array<int64_t, PitchZoneCount + 1> &zones, int first, int last, int64_t num,
                int64_t den) {
    for (int z = first; z <= last; ++z) zones[z] = RoundRatio(zones[z] * num, den);
}

// Strength in the square: full in the player's own group, seven tenths out of it, times energy.
int64_t ValueOnCode(const TPlayer &p, int32_t code) {
    const int64_t strength = p.Position == RequiredGroup(code) ? p.Strength : Tenths(p.Strength, 7);
    return RoundRatio(int64_t{p.Energy} * strength, 100);
}

void AddSlot(ZoneSums &sums, int32_t player, int32_t code) {
    const TPlayer *p = PlayerRecord(player);
    if (!p || !IsPositionCode(code)) return;
    if (p->OnPitch == 1) {
        const TCodeZones &zones = PositionZones[code];
        const int64_t value = zones.Count > 0 ? ValueOnCode(*p, code) : 0;
        for (int k = 0; k < zones.Count; ++k) {
            sums.attack[zones.Zones[k]] += value;
            sums.defence[zones.Zones[k]] += value;
            ++sums.occupied[code];
        }
    }
    if (code != GoalkeeperPositionCode) return;
    // The keeper's value counts even after he left the pitch.
    sums.goalkeeper += RoundRatio(int64_t{p->Energy} * p->Strength, 100);
    if (p->Position != GroupGoalkeeper) {
        // An outfield player in goal: the sums gathered so far collapse.
        sums.goalkeeper = Tenths(sums.goalkeeper, 1);
        sums.defence[2] = RoundRatio(sums.defence[2] * 5, 100);
        ScaleZones(sums.defence, 3, PitchZoneCount, 2, 10);
    }
}

int OccupiedCodes(const ZoneSums &sums, int first, int last) {
    int count = 0;
    for (int code = first; code <= last; ++code) count += sums.occupied[code] > 0 ? 1 : 0;
    return count;
}

void CorrectShape(ZoneSums &s) {
    const int centreBacks = OccupiedCodes(s, 3, 8);
    if (centreBacks == 1) {
        ScaleZones(s.attack, 1, PitchZoneCount, 7, 10);
        ScaleZones(s.defence, 1, PitchZoneCount, 3, 10);
        s.defence[2] = Tenths(s.defence[2], 2);
        s.goalkeeper = Tenths(s.goalkeeper, 2);
    }
    if (centreBacks == 0) {
        s.goalkeeper = Tenths(s.goalkeeper, 1);
        ScaleZones(s.defence, 1, PitchZoneCount, 1, 10);
        ScaleZones(s.attack, 1, PitchZoneCount, 1, 10);
    }
    if (centreBacks > 3) {
        s.goalkeeper = Tenths(s.goalkeeper, 9);
        ScaleZones(s.defence, 1, 3, 7, 10);
        ScaleZones(s.attack, 1, PitchZoneCount, 7, 10);
    }
    if (OccupiedCodes(s, 11, 16) > 4) {
        s.defence[5] = Tenths(s.defence[5], 5);
        s.defence[8] = Tenths(s.defence[8], 5);
    }
    if (OccupiedCodes(s, 18, 25) > 3) {
        ScaleZones(s.attack, 10, 12, 3, 10);
        ScaleZones(s.attack, 1, 9, 7, 10);
        ScaleZones(s.defence, 1, PitchZoneCount, 4, 10);
    }
    if (OccupiedCodes(s, 10, 17) > 5) ScaleZones(s.defence, 4, 9, 5, 10);
}
}  // namespace

void ComputeZoneStrengths(TLineup &lineup) {
    ZoneSums sums;
    for (int slot = 1; slot <= StarterCount; ++slot)
        AddSlot(sums, lineup.Players[slot], lineup.Positions[slot]);
    CorrectShape(sums);
    for (int z = 1; z <= PitchZoneCount; ++z) {
        lineup.ZoneAttack[z] = static_cast<int32_t>(sums.attack[z]);
        lineup.ZoneDefence[z] = static_cast<int32_t>(sums.defence[z]);
    }
    lineup.Goalkeeper = static_cast<int32_t>(sums.goalkeeper);
}

void ComputeZoneStrengths(int32_t lineup) {
    if (TLineup *row = LineupRow(lineup)) ComputeZoneStrengths(*row);
}

std::string FormationText(const TLineup &lineup) {
    int defenders = 0, midfielders = 0, forwards = 0;
    for (int slot = 1; slot < GoalkeeperSlot; ++slot) {
        const int32_t code = lineup.Positions[slot];
        if (code >= 1 && code <= 9)
            ++defenders;
        else if (code >= 10 && code <= 17)
            ++midfielders;
        else if (code >= 18 && code <= PositionCodeCount)
            ++forwards;
    }
    return std::to_string(defenders) + "-" + std::to_string(midfielders) + "-" + std::to_string(forwards);
}
