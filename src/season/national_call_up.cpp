/*
 * Lends a country's best players to its national team and later sends them back. A call-up ranks
 * the candidates, picks within the quotas, clears the team's own players out and moves the chosen
 * ones in. Each successful move leaves a row in CallUpReturns, which the return step replays. The
 * computer and human entry points differ in how they find teams and in the outfield limit.
 */
#include "season/national_call_up.h"

#include <array>
#include <vector>

#include "club/player_moves.h"
#include "club/squad_rules.h"
#include "season/standings_rows.h"
#include "state/record_sort.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// National teams follow the clubs in Teams, so the first index past both club counts separates the
// two.
int32_t ClubsInPlay() { return GameState.ClubCount + GameState.ForeignClubCount; }

// The old team is read before the move overwrites it, and a refused move leaves no row to undo.
void MoveWithReturn(int32_t player, int32_t to) {
    const int32_t from = Players[static_cast<std::size_t>(player)].Team;
    if (MovePlayerToTeam(player, to)) CallUpReturns.push_back(TCallUpReturn{player, from});
}

// The country's candidates best first: strength, then career goals, player order where level.
std::vector<int32_t> RankedCandidates(int32_t country) {
    // Standings rows are borrowed for their comparison: Team holds the player index, Points his
    // strength and Won his goals. The two goal fields are equal in all rows, so they separate
    // nobody.
    std::vector<TStandingsRow> rows;
    for (int32_t p = 1; p < static_cast<int32_t>(Players.size()); ++p) {
        const TPlayer &player = Players[static_cast<std::size_t>(p)];
        if (player.Team >= ClubsInPlay() || player.Nationality != country) continue;
        TStandingsRow row;
        row.Team = p;
        row.Points = player.Strength;
        row.Won = player.CareerGoals;
        row.GoalDifference = row.GoalsFor = -1;
        rows.push_back(row);
    }
    SortRecords(rows, CompareStandingsRows);
    std::vector<int32_t> ranked;
    for (const TStandingsRow &row : rows) ranked.push_back(row.Team);
    return ranked;
}
}  // namespace

void CallUpNationalSquad(int32_t country, int32_t nationalTeam, int32_t outfieldLimit) {
    if (!RowAt(Teams, nationalTeam)) return;
    std::array<int32_t, 5> taken{};
    int32_t outfield = 0;
    std::vector<int32_t> squad;
    // Goalkeepers do not count towards the outfield limit. The outfield quotas add up to 22, so a
    // limit of 20 leaves out the two lowest-ranked of those who would fit.
    for (int32_t p : RankedCandidates(country)) {
        const int32_t group = Players[static_cast<std::size_t>(p)].Position;
        if (group < 0 || group > 4) continue;
        if (taken[static_cast<std::size_t>(group)] >= CallUpQuota[group]) continue;
        if (group > 0 && outfield >= outfieldLimit) continue;
        ++taken[static_cast<std::size_t>(group)];
        if (group > 0) ++outfield;
        squad.push_back(p);
    }
    // The squad is already chosen here, so players released now cannot enter it.
    for (int32_t p = 1; p < static_cast<int32_t>(Players.size()); ++p)
        if (Players[static_cast<std::size_t>(p)].Team == nationalTeam) MoveWithReturn(p, -1);
    for (int32_t p : squad) MoveWithReturn(p, nationalTeam);
}

// Another kind gives zero groups, yet the tournament is still marked as started.
void CallUpComputerSquads(int kind) {
    const int groups = kind == 7 ? 8 : kind == 8 ? 3 : kind == 9 ? 4 : 0;
    for (int g = 1; g <= groups; ++g)
        for (int32_t team : GameState.NationalGroups[g]) {
            const TTeam *t = RowAt(Teams, team);
            if (!t || t->Human || team < ClubsInPlay()) continue;
            if (CanFieldNationalSquad(t->Country)) CallUpNationalSquad(t->Country, team);
        }
    GameState.NationalTournamentStarted = 1;
}

void CallUpForHumanNationalTeam(int32_t teamPosition) {
    if (teamPosition < 1 || teamPosition > GameState.HumanNationalTeams.Count) return;
    const int32_t team = GameState.HumanNationalTeams[teamPosition];
    const TTeam *t = RowAt(Teams, team);
    if (!t || team < ClubsInPlay() || !CanFieldNationalSquad(t->Country)) return;
    static_assert(CallUpQuota[0] == HumanCallUpGoalkeepers);
    CallUpNationalSquad(t->Country, team, HumanCallUpOutfieldPlayers);
}

void ReturnCalledUpPlayers() {
    for (const TCallUpReturn &row : CallUpReturns)
        if (RowAt(Players, row.Player)) MovePlayerToTeam(row.Player, row.Team);
    CallUpReturns.clear();
}
