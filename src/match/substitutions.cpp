#include "match/substitutions.h"

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "match/set_pieces.h"
#include "state/random.h"

const ZeroBased<OneBased<int32_t, 5>, 5> SubstitutePreference{{{
    {{{0, 2, 1, 3, 4}}},
    {{{1, 3, 2, 4, 0}}},
    {{{2, 1, 3, 4, 0}}},
    {{{3, 1, 2, 4, 0}}},
    {{{4, 3, 1, 2, 0}}},
}}};

namespace {
// A computer change brings no goalkeeper on for an outfield square, nor a forward for the goal.
constexpr int ComputerPreferences = 4;
constexpr int AllPreferences = 5;
constexpr int32_t LateChangeTick = 92;
constexpr int32_t TiredEnergy = 80;

enum class ChangeKind { Plain, CentreBack, Goalkeeper };

int BenchPlaceOf(const TLineup &lineup, int32_t group, int32_t role) {
    for (int place = 1; place <= BenchSize; ++place) {
        const TPlayer *p = PlayerRecord(lineup.Bench[place]);
        if (p && p->Position == group && (role == AnyRole || p->Role == role)) return place;
    }
    return 0;
}

bool GoalkeeperMissing(const TLineup &lineup) { return !IsOnPitch(lineup.Players[GoalkeeperSlot]); }

int DistinctCentreBackCodes(const TLineup &lineup) {
    bool seen[9] = {};
    int distinct = 0;
    for (int slot = 1; slot <= StarterCount; ++slot) {
        const int32_t code = lineup.Positions[slot];
        if (code >= 3 && code <= 8 && !seen[code]) {
            seen[code] = true;
            ++distinct;
        }
    }
    return distinct;
}

bool HasCode(const TLineup &lineup, int32_t code) {
    for (int slot = 1; slot <= StarterCount; ++slot)
        if (lineup.Positions[slot] == code) return true;
    return false;
}

int32_t MostAdvancedOnPitch(const TLineup &lineup) {
    for (int32_t code = PositionCodeCount; code >= 10; --code)
        for (int slot = 1; slot <= StarterCount; ++slot)
            if (lineup.Positions[slot] == code && IsOnPitch(lineup.Players[slot])) return lineup.Players[slot];
    return -1;
}

int32_t FirstTiredOnPitch(const TLineup &lineup) {
    for (int slot = 1; slot <= StarterCount; ++slot) {
        const TPlayer *p = PlayerRecord(lineup.Players[slot]);
        if (p && p->OnPitch == 1 && p->Energy < TiredEnergy) return lineup.Players[slot];
    }
    return -1;
}

void MarkBenchUsed(TLineup &lineup, int32_t player) {
    for (int place = 1; place <= BenchSize; ++place)
        if (lineup.Bench[place] == player) {
            lineup.Bench[place] = -1;
            return;
        }
}

// The substitute takes the square of the player going off; the shape of the change may move him.
void MakeChange(TLineup &lineup, TSubstitution change, ChangeKind kind) {
    const int slot = SlotOfPlayer(lineup, change.Off);
    if (slot == 0) return;
    TakeOffPitch(lineup, change.Off);
    MarkBenchUsed(lineup, change.On);
    lineup.Players[slot] = change.On;
    if (TPlayer *on = PlayerRecord(change.On)) on->OnPitch = 1;
    if (kind == ChangeKind::CentreBack) lineup.Positions[slot] = HasCode(lineup, 6) ? 8 : 6;
    if (kind == ChangeKind::Goalkeeper && slot != GoalkeeperSlot) {
        // The newcomer goes in goal; the keeper who left keeps a slot, so his game and rating
        // stand, and the square given up keeps its outfield code.
        lineup.Players[slot] = lineup.Players[GoalkeeperSlot];
        lineup.Players[GoalkeeperSlot] = change.On;
        lineup.Positions[GoalkeeperSlot] = GoalkeeperPositionCode;
    }
}
}  // namespace

int FindBenchSubstitute(const TLineup &lineup, int32_t code, int preferences) {
    if (!IsPositionCode(code)) return 0;
    const TZoneRequirement &need = ZoneRequirements[code];
    for (int k = 1; k <= preferences; ++k) {
        const int32_t group = SubstitutePreference[need.Group][k];
        // The role asked first; then anyone of the group. A requirement for any role takes the
        // first of the group either way.
        if (need.Role != AnyRole)
            if (int place = BenchPlaceOf(lineup, group, need.Role)) return place;
        if (int place = BenchPlaceOf(lineup, group, AnyRole)) return place;
    }
    return 0;
}

int32_t AutoInjurySubstitute(TLineup &lineup, int32_t injuredPlayer) {
    const int slot = SlotOfPlayer(lineup, injuredPlayer);
    if (slot == 0) return -1;
    const int place = FindBenchSubstitute(lineup, lineup.Positions[slot], AllPreferences);
    if (place == 0) return -1;
    const int32_t substitute = lineup.Bench[place];
    lineup.Bench[place] = -1;
    return substitute;
}

TSubstitution ChooseComputerSubstitute(const TLineup &lineup, int32_t player, int32_t code, int32_t mode) {
    TSubstitution change{player, -1};
    int32_t square = 0;
    if (player > 0) {
        if (const int slot = SlotOfPlayer(lineup, player)) square = lineup.Positions[slot];
    } else if (code > 0) {
        if (mode == 1) change.Off = MostAdvancedOnPitch(lineup);
        square = code;
    }
    if (const int place = FindBenchSubstitute(lineup, square, ComputerPreferences))
        change.On = lineup.Bench[place];
    return change;
}

TSubstitution ComputerSubstitutions(TLineup &lineup, int32_t slot, int32_t side) {
    jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    int32_t &left = SubsLeft(match, side);
    if (left <= 0) return {};
    TSubstitution change;
    ChangeKind kind = ChangeKind::Plain;
    bool needed = false;
    if (GoalkeeperMissing(lineup)) {
        change = ChooseComputerSubstitute(lineup, -1, GoalkeeperPositionCode, 1);
        kind = ChangeKind::Goalkeeper;
        needed = true;
    }
    if (DistinctCentreBackCodes(lineup) < 2) {
        change = ChooseComputerSubstitute(lineup, -1, 3, 1);
        kind = ChangeKind::CentreBack;
        needed = true;
    }
    // A late change for a tired player waits while a keeper or a centre-back is needed: it would
    // otherwise take that change's place and put the wrong man in goal or in defence.
    if (match.Tick > LateChangeTick && left > 1 && Random(100) > 60 && !needed) {
        const int32_t tired = FirstTiredOnPitch(lineup);
        if (tired > 0) change = ChooseComputerSubstitute(lineup, tired, -1, -1);
    }
    if (change.Off > 0 && change.On > 0) {
        MakeChange(lineup, change, kind);
        --left;
    }
    return change;
}
