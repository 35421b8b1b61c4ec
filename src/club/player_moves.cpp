/*
 * Changes a player's team and brings both teams' records into line. The two moves share one
 * pattern: refuse bad input, keep the old team, write the new one, then call SettleTeamChange,
 * which relies on Team being written already.
 */
#include "club/player_moves.h"

#include "club/club_rows.h"
#include "club/loans.h"
#include "club/squad_rules.h"
#include "club/squad_totals.h"
#include "club/team_players.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// Leaves no stale pointer at a player who is gone: when the club has nobody to pick, the post
// is empty (0, no player) rather than naming a player of another team.
void ReplaceDepartedLeaders(int32_t team, int32_t player) {
    TTeam *row = RowAt(Teams, team);
    if (!row) return;
    if (row->SetPieceTaker == player) {
        PickSetPieceTaker(team);
        // The field is tested again because the pick may have left the same player in it.
        if (row->SetPieceTaker == player) row->SetPieceTaker = 0;
    }
    if (row->DesignatedPlayer == player) {
        PickDefaultDesignatedPlayer(team);
        if (row->DesignatedPlayer == player) row->DesignatedPlayer = 0;
    }
}
}  // namespace

// Does not write Team itself. Only the team he left has its posts checked, since his arrival takes
// nobody's post away.
void SettleTeamChange(int32_t player, int32_t from, int32_t to) {
    NotePlayerTeamChange(player, from, to);
    RecomputeWageBill(from);
    RecomputeWageBill(to);
    ReplaceDepartedLeaders(from, player);
    RecountSquad(from);
    RecountSquad(to);
}

// False means that nothing was changed, which the call-up relies on to skip the return entry. The
// row check is waived for -1, which stands for no team.
bool MovePlayerToTeam(int32_t player, int32_t team) {
    TPlayer *p = PlayerRow(player);
    if (!p || (team != -1 && !HasRow(Teams, team)) || p->Team == team) return false;
    const int32_t from = p->Team;
    p->Team = team;
    SettleTeamChange(player, from, team);
    return true;
}

bool RetirePlayer(int32_t player) {
    TPlayer *p = PlayerRow(player);
    if (!p || p->Team < 0) return false;
    EndLoanOf(player);
    // Read after the loan has ended, so the team settled is the one he belongs to at that point.
    const int32_t from = p->Team;
    p->Team = -1;
    SettleTeamChange(player, from, -1);
    return true;
}

void StartAfresh(TPlayer &player) {
    player.Morale = 3;
    player.Discontented = 0;
    player.MoraleRecovery = 0;
    player.Discontent = 0;
    player.Tired = 0;
    player.ForSale = 0;
    // Copies the market value of this moment, so a new value has to be set before the call.
    player.AskingPrice = player.MarketValue;
}
