/*
 * Recounts stored sums from the player rows from zero instead of adjusting them, so an earlier
 * error does not carry over.
 */
#include "club/squad_totals.h"

#include "club/club_rows.h"
#include "club/squad_rules.h"
#include "club/team_players.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

void RecountSquad(int32_t team) {
    TTeam *row = RowAt(Teams, team);
    if (!row) return;
    int32_t size = 0;
    ZeroBased<int32_t, 5> counts;
    ForEachPlayerOfTeam(team, [&](int32_t player) {
        ++size;
        const int32_t group = Players[static_cast<std::size_t>(player)].Position;
        // A player whose position lies outside the five groups still counts in the size, so the
        // groups may sum to less.
        if (counts.InRange(group)) ++counts[group];
    });
    row->SquadSize = size;
    row->PositionCounts = counts;
    CountAvailablePlayers(team);
}

void RecomputeWageBill(int32_t club) {
    TFinance *finance = FinanceOf(club);
    if (!finance) return;
    int64_t total = 0;
    ForEachPlayerOfTeam(club, [&](int32_t player) {
        total += CurrencyToUnits(Players[static_cast<std::size_t>(player)].Salary);
    });
    // The 64-bit total is clamped once here, after the loop, not at each salary.
    finance->WageBill = SaturatingAdd(0, total);
}
