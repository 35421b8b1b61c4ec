/*
 * Rebuilds the tables of the divisions in each league and, once LeagueFinished is set, hands out
 * what the final places earn. UpdateLeagueStandings sorts a division's clubs, stores the order in
 * Standings and then calls SettleDivision, which reads its champion, runner-up and places back
 * from there. Prizes, titles and ranking points are added to running totals, so another call while
 * the flag is still set would add them again.
 */
#include <array>
#include <vector>

#include "club/prize_money.h"
#include "match/stage_transitions.h"
#include "season/standings_rows.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
constexpr int LeagueKind = 1;

// Champion's and runner-up's prize by division, in whole units; the champion of a first division
// of ten clubs gets less than one of twenty.
int64_t ChampionPrize(int division, int clubs) {
    // Index 0 is a filler so that the division number can be the index; the caller's limit of four
    // divisions keeps it inside the array.
    static constexpr std::array<int64_t, 5> prizes = {0, 7'000'000, 2'500'000, 1'500'000, 750'000};
    if (division == 1 && clubs == 10) return 5'000'000;
    return prizes[static_cast<std::size_t>(division)];
}
int64_t RunnerUpPrize(int division) {
    static constexpr std::array<int64_t, 5> prizes = {0, 3'500'000, 2'000'000, 1'000'000, 500'000};
    return prizes[static_cast<std::size_t>(division)];
}

int CoachOf(int32_t team) {
    const TTeam *t = RowAt(Teams, team);
    return t ? t->Coach : -1;
}

// Division 1 counts in Titles[1], while divisions 2, 3 and 4 count in Titles[10], [11] and [12]. A
// champion of -1 or a club without a coach ends at the null check, which is why the caller does
// not test first.
void CountTitle(int32_t champion, int division) {
    const int coach = CoachOf(champion);
    TCoach *c = RowAt(Coaches, coach);
    if (!c) return;
    c->Titles[division == 1 ? 1 : division + 8] += 1;
    UpdateCoachStats(coach, champion, 1, "tit");
    if (division == 1) UpdateCoachStats(coach, champion, 25, "pr");
}

void SettleDivision(const TLeague &league, int division, int clubs) {
    const int32_t champion = league.Standings(division, 1);
    const int32_t runnerUp = league.Standings(division, 2);
    const int country = league.Country;
    if (champion >= 0) {
        AddPlacing(LeagueKind, champion, country, division, 1);
        AddTitleCoach(LeagueKind, champion, CoachOf(champion), division, 1, country);
    }
    if (runnerUp >= 0) {
        AddPlacing(LeagueKind, runnerUp, country, division, 2);
        AddTitleCoach(LeagueKind, runnerUp, CoachOf(runnerUp), division, 2, country);
    }
    CountTitle(champion, division);
    AwardTopScorer(LeagueKind, country, division);
    if (champion >= 0) PayPrize(champion, ChampionPrize(division, clubs));
    if (runnerUp >= 0) PayPrize(runnerUp, RunnerUpPrize(division));
    static constexpr std::array<int32_t, 10> rankingPoints = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int place = 1; place <= clubs; ++place) {
        const int32_t club = league.Standings(division, place);
        if (club < 0) continue;
        // Only the top ten of division 1 score: 12 points for first, 7 for fourth, 1 for tenth.
        // The limit also keeps the index inside the ten-entry array when the division has twenty
        // clubs.
        if (division == 1 && place <= 10)
            Teams[static_cast<std::size_t>(club)].RankingPoints[1] += rankingPoints[static_cast<std::size_t>(place - 1)];
        AddCompetitionFinish(club, place, LeagueKind, division);
    }
}
}  // namespace

void UpdateLeagueStandings() {
    const int clubs = GameState.LeagueFormat == 2 ? 20 : 10;
    for (TLeague &league : Leagues)
        for (int division = 1; division <= league.DivisionCount && division <= 4; ++division) {
            std::vector<int32_t> composition;
            for (int slot = 1; slot <= clubs; ++slot) composition.push_back(league.Composition(division, slot));
            const std::vector<int32_t> table = SortedTable(composition, LeagueKind);
            for (int place = 1; place <= clubs; ++place) {
                // A sorted table shorter than the division leaves -1 in the remaining places,
                // which overwrites older entries and is skipped by the settlement.
                const int32_t club =
                    place <= static_cast<int>(table.size()) ? table[static_cast<std::size_t>(place - 1)] : -1;
                league.Standings(division, place) = club;
                if (club >= 0) Teams[static_cast<std::size_t>(club)].TablePosition[LeagueKind] = place;
            }
            // Must follow the loop above, because the settlement takes its clubs from the
            // Standings just written.
            if (LeagueFinished) SettleDivision(league, division, clubs);
        }
    UpdateConfidenceOfRoundDay(LeagueKind);
}
