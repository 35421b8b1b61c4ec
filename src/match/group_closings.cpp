/*
 * Closes the group stages: sorts each group, records the places, marks who is out and fills the
 * pairings of the next stage. The places come from SortedTable, and the pairings are written only
 * when the phase or stage counter stands at 4. National tournaments put their pairs into
 * NationalKnockout, while the continental cups fill teams into Fixtures rows that must already
 * exist. Group tables are indexed by group number from 1, so element 0 stays empty.
 */
#include <array>
#include <vector>

#include "match/confidence.h"
#include "match/stage_transitions.h"
#include "season/fixtures.h"
#include "season/standings_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
using GroupTables = std::array<std::vector<int32_t>, 9>;

std::vector<int32_t> SortedGroup(const OneBased<int32_t, 4> &group, int kind) {
    const std::vector<int32_t> teams(group.begin(), group.end());
    return SortedTable(teams, kind);
}

// Places count from 1. A table too short for the place gives -1, which TeamAt turns into null and
// the pairings carry as a missing team.
int32_t Place(const std::vector<int32_t> &table, int place) {
    return place <= static_cast<int>(table.size()) ? table[static_cast<std::size_t>(place - 1)] : -1;
}

TTeam *TeamAt(int32_t team) {
    return team >= 0 && team < static_cast<int32_t>(Teams.size()) ? &Teams[static_cast<std::size_t>(team)] : nullptr;
}

// Each entry is used directly as an index into Teams, so the table must hold valid team numbers.
void WriteTablePositions(const std::vector<int32_t> &table, int kind) {
    for (int place = 1; place <= static_cast<int>(table.size()); ++place)
        Teams[static_cast<std::size_t>(table[static_cast<std::size_t>(place - 1)])].TablePosition[kind] = place;
}

void LeaveNationalTournament(const std::vector<int32_t> &table) {
    for (int place = 3; place <= 4; ++place)
        if (TTeam *t = TeamAt(Place(table, place))) t->InNationalTeamTournament = 0;
}

// Group winners of `winners[k]` meet the runners-up of `runnersUp[k]` in tie k + 1.
template <std::size_t N>
void WriteKnockout(const GroupTables &tables, const std::array<std::array<int, 2>, N> &pairs) {
    // A pair holds group numbers: {3, 4} at k = 1 puts the winner of group 3 and the runner-up of
    // group 4 into tie 2.
    for (std::size_t k = 0; k < N; ++k) {
        TKnockoutTie &tie = NationalKnockout[static_cast<int>(k) + 1];
        tie.TeamA = Place(tables[static_cast<std::size_t>(pairs[k][0])], 1);
        tie.TeamB = Place(tables[static_cast<std::size_t>(pairs[k][1])], 2);
    }
}

}  // namespace

void UpdateConfidenceOfRoundDay(int kind) {
    // Checked first because RoundDay indexes the calendar on the next line.
    if (RoundDay < 1 || RoundDay > CalendarDays) return;
    const DateValue today = Calendar[RoundDay].Date;
    for (const TFixture &f : Fixtures)
        if (f.Kind == kind && f.Date == today && f.HomeTeam >= 0 && f.AwayTeam >= 0)
            UpdateConfidenceAfterMatch(kind, f.HomeTeam, f.AwayTeam, f.HomeGoals, f.AwayGoals);
}

void UpdateWorldTournamentGroups() {
    constexpr int kind = 7;
    // Up to phase 4 each call refreshes the positions. After that the group places stay as they
    // were when the groups closed.
    if (GameState.NationalPhase > 4) return;
    GroupTables tables;
    for (int g = 1; g <= 8; ++g) {
        tables[static_cast<std::size_t>(g)] = SortedGroup(GameState.NationalGroups[g], kind);
        WriteTablePositions(tables[static_cast<std::size_t>(g)], kind);
    }
    if (GameState.NationalPhase != 4) return;
    for (int g = 1; g <= 8; ++g) LeaveNationalTournament(tables[static_cast<std::size_t>(g)]);
    // 1A v 2B, 1C v 2D, 1B v 2A, 1D v 2C, 1E v 2F, 1G v 2H, 1F v 2E, 1H v 2G
    static constexpr std::array<std::array<int, 2>, 8> pairs = {
        {{1, 2}, {3, 4}, {2, 1}, {4, 3}, {5, 6}, {7, 8}, {6, 5}, {8, 7}}};
    WriteKnockout(tables, pairs);
}

void UpdateNationalGroups(int kind) {
    if (kind != 8 && kind != 9) return;
    // Unlike the world tournament, nothing is written before phase 4, not even the table
    // positions.
    if (GameState.NationalPhase != 4) return;
    const int groups = kind == 8 ? 3 : 4;
    GroupTables tables;
    for (int g = 1; g <= groups; ++g) {
        tables[static_cast<std::size_t>(g)] = SortedGroup(GameState.NationalGroups[g], kind);
        WriteTablePositions(tables[static_cast<std::size_t>(g)], kind);
        LeaveNationalTournament(tables[static_cast<std::size_t>(g)]);
    }
    if (kind == 8) {
        // The two best third-placed teams stand in as the winner and runner-up of a fourth group.
        std::vector<int32_t> thirds;
        for (int g = 1; g <= 3; ++g) thirds.push_back(Place(tables[static_cast<std::size_t>(g)], 3));
        // The thirds are ranked against each other and kept as table 4, so the pairing code needs
        // no special case: the better one meets the runner-up of group 3 in tie 4, the other meets
        // the winner of group 3 in tie 2.
        tables[4] = SortedTable(thirds, kind);
        if (tables[4].size() > 2) tables[4].resize(2);
        // The group loop has just taken every third-placed team out, so the two that go on must be
        // put back here, after it.
        for (int32_t t : tables[4]) Teams[static_cast<std::size_t>(t)].InNationalTeamTournament = 1;
    }
    // 1A v 2B, 1C v 2D, 1B v 2A, 1D v 2C
    static constexpr std::array<std::array<int, 2>, 4> pairs = {{{1, 2}, {3, 4}, {2, 1}, {4, 3}}};
    WriteKnockout(tables, pairs);
}

void UpdateContinentalGroups(int kind) {
    if (kind != 4 && kind != 6) return;
    const int cup = kind == 4 ? 1 : 2;
    const int stage = cup == 1 ? GameState.Cup1Round : GameState.Cup2Round;
    const int leg = cup == 1 ? GameState.Cup1Leg : GameState.Cup2Leg;
    // Past the group stage or in a second leg the function ends here, so the confidence update at
    // the bottom is skipped as well.
    if (stage > 4 || leg > 1) return;
    for (int zone = 1; zone <= 2; ++zone) {
        GroupTables tables;
        for (int g = 1; g <= 8; ++g) {
            tables[static_cast<std::size_t>(g)] = SortedGroup(GameState.ContinentalGroupTable(cup, zone)[g], kind);
            WriteTablePositions(tables[static_cast<std::size_t>(g)], kind);
        }
        // Before the last group stage round only the positions are needed. The loop goes on to the
        // other zone, and the confidence update still runs.
        if (stage != 4) continue;
        for (int g = 1; g <= 8; ++g)
            for (int place = 3; place <= 4; ++place) {
                const int32_t team = Place(tables[static_cast<std::size_t>(g)], place);
                TTeam *t = TeamAt(team);
                if (!t) continue;
                (cup == 1 ? t->InContinentalCup1 : t->InContinentalCup2) = 0;
                // The flag is cleared for any team found, but the history entry is kept to team
                // numbers below ClubCount.
                if (team < GameState.ClubCount) AddCompetitionFinish(team, 3, kind, zone);
            }
        // Runner-up of the first group at home first, the winner at home in the second leg:
        // 2E v 1A, 2A v 1E, 2F v 1B, 2B v 1F, 2G v 1C, 2C v 1G, 2H v 1D, 2D v 1H.
        static constexpr std::array<std::array<int, 2>, 8> ties = {
            {{5, 1}, {1, 5}, {6, 2}, {2, 6}, {7, 3}, {3, 7}, {8, 4}, {4, 8}}};
        // The row found is taken as the first of sixteen in a row, two per tie. Tie {5, 1} fills f
        // and f + 1, tie {1, 5} fills f + 2 and f + 3, so the rows must lie next to each other in
        // leg order.
        int f = FindFixture(zone, kind, 4);
        if (f < 0) continue;
        for (const auto &tie : ties) {
            // Both legs must fit, so a tie is never written with only its first match.
            if (f + 1 >= static_cast<int>(Fixtures.size())) break;
            const int32_t runnerUp = Place(tables[static_cast<std::size_t>(tie[0])], 2);
            const int32_t winner = Place(tables[static_cast<std::size_t>(tie[1])], 1);
            Fixtures[static_cast<std::size_t>(f)].HomeTeam = runnerUp;
            Fixtures[static_cast<std::size_t>(f)].AwayTeam = winner;
            Fixtures[static_cast<std::size_t>(f + 1)].HomeTeam = winner;
            Fixtures[static_cast<std::size_t>(f + 1)].AwayTeam = runnerUp;
            f += 2;
        }
    }
    UpdateConfidenceOfRoundDay(kind);
}
