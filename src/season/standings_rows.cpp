/*
 * Turns the counters that Teams keeps per competition kind into table rows and ranks them.
 * SortedTable drops invalid team indices, builds one row for each remaining team, sorts the rows
 * with CompareStandingsRows and returns just the indices. Nothing is kept between calls, so a
 * table shows Teams as it stood when it was asked for.
 */
#include "season/standings_rows.h"

#include "state/record_sort.h"
#include "state/tables.h"

namespace {
// Comparing instead of subtracting cannot overflow, whatever the two values are.
int Descending(int32_t a, int32_t b) { return a > b ? -1 : a < b ? 1 : 0; }
}  // namespace

int CompareStandingsRows(const TStandingsRow &a, const TStandingsRow &b) {
    if (int c = Descending(a.Points, b.Points)) return c;
    if (int c = Descending(a.Won, b.Won)) return c;
    if (int c = Descending(a.GoalDifference, b.GoalDifference)) return c;
    return Descending(a.GoalsFor, b.GoalsFor);
}

// The team index is not checked here; SortedTable filters before it calls, and other callers must
// do the same.
TStandingsRow StandingsRowOf(int32_t team, int kind) {
    const TTeam &t = Teams[static_cast<std::size_t>(team)];
    TStandingsRow row;
    row.Team = team;
    row.Points = t.Points[kind];
    row.Played = t.Played[kind];
    row.Won = t.Won[kind];
    row.Lost = t.Lost[kind];
    // Drawn games are derived from the other counters: 10 played, 6 won and 1 lost give 3 drawn.
    row.Drawn = row.Played - row.Won - row.Lost;
    row.GoalsFor = t.GoalsFor[kind];
    row.GoalsAgainst = t.GoalsAgainst[kind];
    row.GoalDifference = row.GoalsFor - row.GoalsAgainst;
    return row;
}

std::vector<int32_t> SortedTable(std::span<const int32_t> teams, int kind) {
    std::vector<TStandingsRow> rows;
    for (int32_t team : teams)
        if (team >= 0 && team < static_cast<int32_t>(Teams.size())) rows.push_back(StandingsRowOf(team, kind));
    SortRecords(rows, CompareStandingsRows);
    std::vector<int32_t> sorted;
    sorted.reserve(rows.size());
    for (const TStandingsRow &row : rows) sorted.push_back(row.Team);
    return sorted;
}
