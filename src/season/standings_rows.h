#pragma once
// The standings row that every table sort fills, and its order: points, wins, goal difference,
// goals for, all descending. Rows equal on all four keep the order in which they were built, as
// SortRecords leaves them; no head-to-head or draw decides.
#include <cstdint>
#include <span>
#include <vector>

struct TStandingsRow {
    int32_t Team = -1;
    int32_t Points = 0;
    int32_t Played = 0;
    int32_t Won = 0;
    int32_t Drawn = 0;
    int32_t Lost = 0;
    int32_t GoalsFor = 0;
    int32_t GoalsAgainst = 0;
    int32_t GoalDifference = 0;
};

// Negative when a comes first, positive when b does, 0 when they are level on every key.
int CompareStandingsRows(const TStandingsRow &a, const TStandingsRow &b);

// The row of a team from its statistics of one competition kind.
TStandingsRow StandingsRowOf(int32_t team, int kind);

// The teams in table order on their statistics of `kind`; places that hold no team (-1) are left out.
std::vector<int32_t> SortedTable(std::span<const int32_t> teams, int kind);
