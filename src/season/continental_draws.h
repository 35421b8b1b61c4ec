#pragma once
// Who represents each country in the continental club cups, and the group draws of both cups in
// both zones at the start of every season from the second on.
#include <array>
#include <cstdint>
#include <vector>

// A league's candidates for the continental places, in qualification order.
struct TQualifierRow {
    std::array<int32_t, 10> Clubs{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t Count = 8;
};

// One row per league, same index as Leagues (not saved).
extern std::vector<TQualifierRow> QualifierRows;

// The qualifier row of a league: places 1..8 of its first division, with the season's cup winner
// (team, or -1) moved up to second where the country has more than one place.
TQualifierRow MakeQualifierRow(int league, int cupWinner);
// Rebuilds QualifierRows for the season; with drawFlag 1 and the first cup on it also draws both
// zones' groups and schedules the group and knock-out fixtures of the cups that are played.
void PrepareContinentalCups(int season, int drawFlag);
// The groups of both cups in the South American zone; resets the cups' flags and stage counters.
void DrawSouthAmericanCupGroups();
// The groups of both cups in the European zone; runs right after the South American draw.
void DrawEuropeanCupGroups();
