#include "match/zone_strengths.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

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
using Zones = std::array<int64_t, PitchZoneCount + 1>;

// Sums of one line-up, indexed 1..12 like the zones (element 0 unused).
struct ZoneSums {
    Zones attack{};
    Zones defence{};
    int64_t goalkeeper = 0;
    std::array<int, PositionCodeCount + 1> occupied{};  // players counted on each code
};

// Round(value x Num / Den), exactly; every factor of the shape corrections is one of these.
template <int64_t Num, int64_t Den>
int64_t Scaled(int64_t value) {
    return RoundRatioBy<Den>(value * Num);
}

template <int64_t Num, int64_t Den>
void ScaleZones(Zones &zones, int first, int last) {
    for (int z = first; z <= last; ++z) zones[z] = Scaled<Num, Den>(zones[z]);
}

// Strength in the square: full in the player's own group, seven tenths out of it, times energy.
int64_t ValueOnCode(const TPlayer &p, int32_t code) {
    const int64_t strength = p.Position == RequiredGroup(code) ? p.Strength : Scaled<7, 10>(p.Strength);
    return RoundRatioBy<100>(int64_t{p.Energy} * strength);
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
    sums.goalkeeper += RoundRatioBy<100>(int64_t{p->Energy} * p->Strength);
    if (p->Position != GroupGoalkeeper) {
        // An outfield player in goal: the sums gathered so far collapse.
        sums.goalkeeper = Scaled<1, 10>(sums.goalkeeper);
        sums.defence[2] = Scaled<5, 100>(sums.defence[2]);
        ScaleZones<2, 10>(sums.defence, 3, PitchZoneCount);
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
        ScaleZones<7, 10>(s.attack, 1, PitchZoneCount);
        ScaleZones<3, 10>(s.defence, 1, PitchZoneCount);
        s.defence[2] = Scaled<2, 10>(s.defence[2]);
        s.goalkeeper = Scaled<2, 10>(s.goalkeeper);
    }
    if (centreBacks == 0) {
        s.goalkeeper = Scaled<1, 10>(s.goalkeeper);
        ScaleZones<1, 10>(s.defence, 1, PitchZoneCount);
        ScaleZones<1, 10>(s.attack, 1, PitchZoneCount);
    }
    if (centreBacks > 3) {
        s.goalkeeper = Scaled<9, 10>(s.goalkeeper);
        ScaleZones<7, 10>(s.defence, 1, 3);
        ScaleZones<7, 10>(s.attack, 1, PitchZoneCount);
    }
    if (OccupiedCodes(s, 11, 16) > 4) {
        s.defence[5] = Scaled<5, 10>(s.defence[5]);
        s.defence[8] = Scaled<5, 10>(s.defence[8]);
    }
    if (OccupiedCodes(s, 18, 25) > 3) {
        ScaleZones<3, 10>(s.attack, 10, 12);
        ScaleZones<7, 10>(s.attack, 1, 9);
        ScaleZones<4, 10>(s.defence, 1, PitchZoneCount);
    }
    if (OccupiedCodes(s, 10, 17) > 5) ScaleZones<5, 10>(s.defence, 4, 9);
}
}  // namespace

namespace {
void Recompute(TLineup &lineup) {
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

// Everything of one slot that its share of the strengths depends on.
struct SlotInputs {
    int32_t player = 0, code = 0, onPitch = 0, energy = 0, strength = 0, position = 0;
};

// The engine recomputes both line-ups every tick, though they change only when a player tires,
// leaves or comes on: a line-up of Lineups whose inputs and results are as last computed is left
// as it is. The results are part of the check, so a row written from elsewhere is recomputed.
struct ZoneCacheEntry {
    bool valid = false;
    std::array<SlotInputs, StarterCount> inputs{};
    std::array<unsigned char, sizeof(TLineup::ZoneAttack) + sizeof(TLineup::ZoneDefence) + sizeof(int32_t)> results{};
};
std::vector<ZoneCacheEntry> zoneCache;

constexpr std::size_t ResultsOffset = offsetof(TLineup, ZoneAttack);
static_assert(offsetof(TLineup, Goalkeeper) + sizeof(int32_t) - ResultsOffset == sizeof(ZoneCacheEntry::results),
              "the zone strengths and the keeper value lie side by side");

// Brings the entry's inputs up to the line-up's; true when nothing had changed.
bool RefreshInputs(ZoneCacheEntry &entry, const TLineup &lineup) {
    // The table is read through local copies: the writes to the entry below could otherwise make
    // the compiler reload the table's address for every slot.
    const TPlayer *const players = Players.data();
    const auto count = static_cast<int64_t>(Players.size());
    bool same = entry.valid;
    for (std::size_t k = 0; k < StarterCount; ++k) {
        const int32_t player = lineup.Players.items[k];
        const int32_t code = lineup.Positions.items[k];
        SlotInputs now{player, code, 0, 0, 0, 0};
        if (player >= 1 && player < count) {
            const TPlayer &p = players[player];
            now.onPitch = p.OnPitch;
            now.energy = p.Energy;
            now.strength = p.Strength;
            now.position = p.Position;
        }
        SlotInputs &c = entry.inputs[k];
        if (c.player != now.player || c.code != now.code || c.onPitch != now.onPitch || c.energy != now.energy ||
            c.strength != now.strength || c.position != now.position) {
            c = now;
            same = false;
        }
    }
    return same;
}

ZoneCacheEntry *CacheEntryOf(const TLineup &lineup) {
    if (Lineups.empty() || &lineup < Lineups.data() || &lineup >= Lineups.data() + Lineups.size()) return nullptr;
    const auto row = static_cast<std::size_t>(&lineup - Lineups.data());
    if (zoneCache.size() < Lineups.size()) zoneCache.resize(Lineups.capacity());
    return &zoneCache[row];
}
}  // namespace

void ComputeZoneStrengths(TLineup &lineup) {
    ZoneCacheEntry *entry = CacheEntryOf(lineup);
    if (!entry) return Recompute(lineup);
    auto *results = reinterpret_cast<unsigned char *>(&lineup) + ResultsOffset;
    const bool sameInputs = RefreshInputs(*entry, lineup);
    if (sameInputs && std::memcmp(entry->results.data(), results, entry->results.size()) == 0) return;
    Recompute(lineup);
    entry->valid = true;
    std::memcpy(entry->results.data(), results, entry->results.size());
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
