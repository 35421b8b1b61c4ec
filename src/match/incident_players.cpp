/*
 * Finds the player behind a goal, card or injury by drawing a row of ZonePositionCodes and taking
 * the first of its position codes that a player still on the pitch holds. Goals and incidents
 * weigh the rows differently, but both then search through PlayerInRow. If that row yields nobody,
 * PlayerInAnyRow widens the search, so -1 comes back only when no listed code is filled.
 */
#include "match/incident_players.h"

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "state/random.h"

// Order inside a row counts: the search runs left to right from one of the first five entries, so
// codes near the front are found more often.
const OneBased<OneBased<int32_t, 8>, PitchZoneCount> ZonePositionCodes{{{
    {{{9, 17, 9, 17, 9, 17, 9, 17}}},
    {{{4, 7, 6, 8, 3, 5, 9, 2}}},
    {{{2, 10, 2, 10, 2, 10, 2, 10}}},
    {{{17, 16, 13, 25, 9, 17, 9, 17}}},
    {{{12, 15, 11, 13, 14, 16, 17, 10}}},
    {{{10, 14, 11, 2, 18, 10, 2, 18}}},
    {{{16, 25, 15, 21, 18, 14, 10, 18}}},
    {{{15, 14, 16, 19, 20, 21, 18, 25}}},
    {{{14, 15, 16, 19, 20, 21, 18, 25}}},
    {{{25, 21, 24, 20, 23, 19, 22, 18}}},
    {{{23, 20, 24, 22, 21, 19, 18, 25}}},
    {{{22, 19, 18, 20, 23, 24, 21, 25}}},
}}};

int32_t OnPitchPlayerAtCode(const TLineup &lineup, int32_t code) {
    for (int slot = 1; slot <= StarterCount; ++slot) {
        const int32_t player = lineup.Players[slot];
        if (player > 0 && lineup.Positions[slot] == code && IsOnPitch(player)) return player;
    }
    return -1;
}

namespace {
int32_t FirstInRow(const TLineup &lineup, int32_t row, int first) {
    for (int entry = first; entry <= 8; ++entry) {
        const int32_t player = OnPitchPlayerAtCode(lineup, ZonePositionCodes[row][entry]);
        if (player > 0) return player;
    }
    return -1;
}

// Entries k..8 of the row from a drawn k, then the whole row.
int32_t PlayerInRow(const TLineup &lineup, int32_t row) {
    // The start is entry 1 to 5. In row 1 a start of 2 tries code 17 before code 9, a start of 3
    // the reverse.
    const int first = Random(5) + 1;
    const int32_t player = FirstInRow(lineup, row, first);
    return player > 0 ? player : FirstInRow(lineup, row, 1);
}

// Anyone on the pitch, the attacking rows first.
int32_t PlayerInAnyRow(const TLineup &lineup) {
    for (int row = PitchZoneCount; row >= 1; --row) {
        const int32_t player = FirstInRow(lineup, row, 1);
        if (player > 0) return player;
    }
    return -1;
}

// Walks cumulative upper bounds, so r must not exceed 99 or the loop leaves the array. A draw of
// 60 passes 20, 37 and 54, stops at 65 and gives row 8.
int32_t ScorerRow(int32_t r) {
    constexpr int32_t upper[] = {20, 37, 54, 65, 72, 79, 84, 88, 90, 94, 98, 99};
    constexpr int32_t rows[] = {11, 12, 10, 8, 9, 7, 5, 4, 6, 2, 3, 1};
    int band = 0;
    while (r > upper[band]) ++band;
    return rows[band];
}

// Of the 100 draws, 36 give rows 4 to 6, 21 rows 7 to 9, 14 rows 10 to 12 and 29 rows 1 to 3.
int32_t IncidentRow() {
    const int32_t r = Random(100);
    if (r <= 35) return 4 + Random(3);
    if (r <= 56) return 7 + Random(3);
    if (r <= 70) return 10 + Random(3);
    return 1 + Random(3);
}
}  // namespace

int32_t ChooseScorer(const TLineup &lineup, int32_t mode) {
    int32_t row = ScorerRow(Random(100));
    if (mode == ScorerOwnGoal) row = Random(100) <= 90 ? 2 : 5;
    const int32_t player = PlayerInRow(lineup, row);
    return player > 0 ? player : PlayerInAnyRow(lineup);
}

int32_t ChooseIncidentPlayer(const TLineup &lineup, int32_t row) {
    if (row == IncidentAnyZone) row = IncidentRow();
    int32_t player = OneBased<int32_t, PitchZoneCount>::InRange(row) ? PlayerInRow(lineup, row) : -1;
    // Now and then the keeper is the one involved, whoever the zone pointed at.
    if (Random(20) == 1) player = OnPitchPlayerAtCode(lineup, GoalkeeperPositionCode);
    // If the keeper was drawn but is not on the pitch, the zone's own pick is already overwritten,
    // so the search starts afresh over all rows.
    return player > 0 ? player : PlayerInAnyRow(lineup);
}
