/*
 * Checks what the closing of a league or group stage writes to the global tables: sorted places,
 * prizes and ranking points, who stays in, and the pairings of the next round. The helpers give
 * teams points derived from their slots, so the expected table is known without playing a match.
 * The tests then set the finished flag, phase or leg, run the update and read the tables back.
 * That stage state decides whether the update sorts, settles or leaves the tables alone, so it has
 * to be set before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/stage_transitions.h"
#include "season/fixtures.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// A country whose clubs finish in reverse slot order: the last slot of each division wins it.
int BuildFinishedLeague(int format, int divisions) {
    StartSeasonWorld(format, 2, 3);
    const int league = AddLeagueCountry(29, divisions);
    EquipSeasonWorld();
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    // Format 2 has divisions of 20 clubs, and format 4, the other one used here, has 10. The loop
    // below must cover the whole division, or the order would rest on points left by the season
    // setup.
    const int size = format == 2 ? 20 : 10;
    for (int d = 1; d <= divisions; ++d)
        for (int s = 1; s <= size; ++s) {
            TTeam &t = Teams[static_cast<std::size_t>(l.Composition(d, s))];
            // Points equal the slot number, so in a division of 20 slot 20 leads with 20 points
            // and slot 1 comes last with 1.
            t.Points[1] = s;
            // Cash starts from zero so that whatever a club holds after the settlement is its
            // prize.
            t.Cash = 0;
        }
    // The flag lets the update settle the league after sorting it; the test of an unfinished
    // league clears it again.
    LeagueFinished = true;
    RoundDay = 0;
    return league;
}

TEST(LeagueSettlement, PaysPrizesAndRankingPointsByDivisionSizeAndCountsTitles) {
    struct Case {
        std::string what;
        int format;
        // In units: the finance record keeps this number as it is, while the club's cash holds it
        // converted by UnitsToCurrency.
        int64_t championPrize;
    } cases[] = {
        {"divisions of 20", 2, 7'000'000},
        {"divisions of 10", 4, 5'000'000},
    };
    for (const Case &c : cases) {
        const int league = BuildFinishedLeague(c.format, 2);
        const TLeague &l = Leagues[static_cast<std::size_t>(league)];
        const int size = c.format == 2 ? 20 : 10;
        const int champion = l.Composition(1, size);
        const int secondChampion = l.Composition(2, size);
        // The prize is still due, but there is no coach to credit with the title, and -1 is no
        // index into Coaches.
        Teams[static_cast<std::size_t>(secondChampion)].Coach = -1;  // a champion without a coach
        const int coach = Teams[static_cast<std::size_t>(champion)].Coach;

        UpdateLeagueStandings();

        for (int p = 1; p <= size; ++p) {
            const int club = l.Standings(1, p);
            // Slots and places run in opposite directions: with 20 clubs, place 1 is slot 20 and
            // place 20 is slot 1.
            EXPECT_EQ(club, l.Composition(1, size + 1 - p)) << c.what;
            EXPECT_EQ(Teams[static_cast<std::size_t>(club)].TablePosition[1], p) << c.what;
            static const int points[] = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};
            // Ten places score, so the test on p also keeps the index inside the array: in a
            // division of 20, places 11 to 20 expect zero.
            EXPECT_EQ(Teams[static_cast<std::size_t>(club)].RankingPoints[1], p <= 10 ? points[p - 1] : 0)
                << c.what << ": place " << p;
            // Ranking points go to the first division alone, even though the second division's top
            // two are paid prizes.
            EXPECT_EQ(Teams[static_cast<std::size_t>(l.Standings(2, p))].RankingPoints[1], 0) << c.what;
        }
        EXPECT_EQ(Teams[static_cast<std::size_t>(champion)].Cash, UnitsToCurrency(c.championPrize)) << c.what;
        EXPECT_EQ(Finances[static_cast<std::size_t>(champion)].Prizes, c.championPrize) << c.what;
        // From here the prizes are the same for both division sizes; the format changes only the
        // first division champion's.
        EXPECT_EQ(Teams[static_cast<std::size_t>(l.Standings(1, 2))].Cash, UnitsToCurrency(3'500'000)) << c.what;
        EXPECT_EQ(Teams[static_cast<std::size_t>(secondChampion)].Cash, UnitsToCurrency(2'500'000)) << c.what;
        EXPECT_EQ(Teams[static_cast<std::size_t>(l.Standings(2, 2))].Cash, UnitsToCurrency(2'000'000)) << c.what;
        EXPECT_EQ(Teams[static_cast<std::size_t>(l.Standings(1, 3))].Cash, 0) << c.what;
        // The count is 1 in both cases because the season is built anew for each, so titles do not
        // carry over.
        EXPECT_EQ(Coaches[static_cast<std::size_t>(coach)].Titles[1], 1) << c.what;
    }
}

TEST(LeagueSettlement, BeforeTheLastRoundOnlySortsTheTables) {
    const int league = BuildFinishedLeague(2, 1);
    // The helper leaves the league finished. Clearing the flag before the call leaves the sort and
    // takes away prizes and ranking points.
    LeagueFinished = false;
    UpdateLeagueStandings();
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    EXPECT_EQ(l.Standings(1, 1), l.Composition(1, 20));
    for (int p = 1; p <= 20; ++p) {
        EXPECT_EQ(Teams[static_cast<std::size_t>(l.Standings(1, p))].Cash, 0);
        EXPECT_EQ(Teams[static_cast<std::size_t>(l.Standings(1, p))].RankingPoints[1], 0);
    }
}

// Group g's team in slot s has 10 - 3 s + g points: the slot order is the table order.
void FillNationalGroups(int groups, int kind) {
    // National teams stand in Teams behind the clubs and the foreign clubs, so they must have been
    // added before this runs.
    int team = GameState.ClubCount + GameState.ForeignClubCount;
    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 4; ++s) {
            // All eight groups are written, the unused ones with -1, so no group from an earlier
            // setup is taken for a real one.
            GameState.NationalGroups[g][s] = g <= groups ? team : -1;
            if (g > groups) continue;
            TTeam &t = Teams[static_cast<std::size_t>(team++)];
            // Group 1 gets 8, 5, 2 and -1 points and group 3 gets 10, 7, 4 and 1. Across groups
            // the same slot earns one point more per group, which settles the ranking of the
            // thirds.
            t.Points[kind] = 10 - 3 * s + g;
            t.InNationalTeamTournament = 1;
        }
}

TEST(NationalGroupClosing, TheWorldTournamentsTablesFollowEveryGroupDayAndItsRoundOf16TheLast) {
    StartSeasonWorld(2, 2, 3);
    AddLeagueCountry(29, 1);
    AddAllNationalTeams();
    FillNationalGroups(8, 7);
    const auto team = [](int g, int s) { return GameState.NationalGroups[g][s]; };
    // A group day before the last: places are written, but nobody leaves the tournament yet.
    GameState.NationalPhase = 2;
    UpdateWorldTournamentGroups();
    EXPECT_EQ(Teams[static_cast<std::size_t>(team(5, 3))].TablePosition[7], 3);
    EXPECT_EQ(Teams[static_cast<std::size_t>(team(5, 3))].InNationalTeamTournament, 1) << "not out before the end";
    // The last group day: the update now also removes the third and fourth of each group and fills
    // the eight ties.
    GameState.NationalPhase = 4;
    UpdateWorldTournamentGroups();
    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(Teams[static_cast<std::size_t>(team(g, s))].InNationalTeamTournament, s <= 2 ? 1 : 0);
    // 1A v 2B, 1C v 2D, 1B v 2A, 1D v 2C, 1E v 2F, 1G v 2H, 1F v 2E, 1H v 2G
    const int pairs[8][2] = {{1, 2}, {3, 4}, {2, 1}, {4, 3}, {5, 6}, {7, 8}, {6, 5}, {8, 7}};
    for (int t = 1; t <= 8; ++t) {
        // The first number of a pair names the group whose winner is team A, the second the group
        // whose runner-up is team B. Tie 3, {2, 1}, is thus the winner of group 2 against the
        // runner-up of group 1.
        EXPECT_EQ(NationalKnockout[t].TeamA, team(pairs[t - 1][0], 1)) << "tie " << t;
        EXPECT_EQ(NationalKnockout[t].TeamB, team(pairs[t - 1][1], 2)) << "tie " << t;
    }
    // Past the groups nothing is sorted again.
    GameState.NationalPhase = 5;
    // No group of four can give place 9, so finding it afterwards proves that the table was not
    // written again.
    Teams[static_cast<std::size_t>(team(1, 1))].TablePosition[7] = 9;
    UpdateWorldTournamentGroups();
    EXPECT_EQ(Teams[static_cast<std::size_t>(team(1, 1))].TablePosition[7], 9);
}

TEST(NationalGroupClosing, TheTwoBestThirdsOfThreeGroupsTakeTheFourthGroupsPlaces) {
    StartSeasonWorld(2, 2, 3);
    AddLeagueCountry(29, 1);
    AddAllNationalTeams();
    FillNationalGroups(3, 8);
    // Unlike the world tournament above, this one leaves its tables unwritten until the phase that
    // closes the groups.
    GameState.NationalPhase = 3;
    UpdateNationalGroups(8);
    EXPECT_EQ(Teams[static_cast<std::size_t>(GameState.NationalGroups[1][1])].TablePosition[8], 0)
        << "no table is written during the group rounds";
    GameState.NationalPhase = 4;
    UpdateNationalGroups(8);
    const auto team = [](int g, int s) { return GameState.NationalGroups[g][s]; };
    // Thirds: C's (3 points more than A's) and B's go through, A's leaves.
    EXPECT_EQ(Teams[static_cast<std::size_t>(team(3, 3))].InNationalTeamTournament, 1);
    EXPECT_EQ(Teams[static_cast<std::size_t>(team(2, 3))].InNationalTeamTournament, 1);
    EXPECT_EQ(Teams[static_cast<std::size_t>(team(1, 3))].InNationalTeamTournament, 0);
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(Teams[static_cast<std::size_t>(team(g, 4))].InNationalTeamTournament, 0);
    // Four ties need eight teams and three groups send six. The better third, group 3's, stands in
    // for a fourth group's winner in tie 4, and group 2's third for that group's runner-up in tie
    // 2. Tie 4 therefore pairs two teams of group 3.
    const std::vector<std::pair<int, int>> ties = {{team(1, 1), team(2, 2)},
                                                   {team(3, 1), team(2, 3)},
                                                   {team(2, 1), team(1, 2)},
                                                   {team(3, 3), team(3, 2)}};
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(NationalKnockout[t].TeamA, ties[static_cast<std::size_t>(t - 1)].first) << "tie " << t;
        EXPECT_EQ(NationalKnockout[t].TeamB, ties[static_cast<std::size_t>(t - 1)].second) << "tie " << t;
    }
}
}  // namespace

namespace {
// In each continental group the slot order is the table order.
void RankContinentalGroups(int cup, int kind) {
    // Every group gets 19, 18, 17 and 16 points in slot order. A negative entry is an empty slot
    // and is skipped, because it cannot index Teams.
    for (int zone = 1; zone <= 2; ++zone)
        for (int g = 1; g <= 8; ++g)
            for (int s = 1; s <= 4; ++s)
                if (int32_t team = GameState.ContinentalGroupTable(cup, zone)[g][s]; team >= 0)
                    Teams[static_cast<std::size_t>(team)].Points[kind] = 20 - s;
}

TEST(ContinentalGroupClosing, RunnersUpPlayAtHomeFirstAndOnlyChosenCountriesClubsGetAFinish) {
    StartMatchDaySeason(4, 5);
    RankContinentalGroups(1, 4);
    GameState.Cup1Round = 4;
    GameState.Cup1Leg = 1;
    RoundDay = 0;
    // Emptied so that a finish found below can only come from this closing.
    CompetitionFinishes.clear();
    UpdateContinentalGroups(4);
    for (int zone = 1; zone <= 2; ++zone) {
        const auto &groups = GameState.ContinentalGroupTable(1, zone);
        // The fixtures of the next round lie in one run from this index, two legs to a tie: tie t
        // is at first + 2t and first + 2t + 1.
        const int first = FindFixture(zone, 4, 4);
        ASSERT_GE(first, 0);
        static const int pairs[8][2] = {{5, 1}, {1, 5}, {6, 2}, {2, 6}, {7, 3}, {3, 7}, {8, 4}, {4, 8}};
        for (int t = 0; t < 8; ++t) {
            const TFixture &leg1 = Fixtures[static_cast<std::size_t>(first + 2 * t)];
            const TFixture &leg2 = Fixtures[static_cast<std::size_t>(first + 2 * t + 1)];
            // Pair {5, 1} sends the winner of group 1 to the runner-up of group 5 first, so the
            // group winner has the second leg at home.
            EXPECT_EQ(leg1.HomeTeam, groups[pairs[t][0]][2]) << "zone " << zone << " tie " << t;
            EXPECT_EQ(leg1.AwayTeam, groups[pairs[t][1]][1]) << "zone " << zone << " tie " << t;
            EXPECT_EQ(leg2.HomeTeam, leg1.AwayTeam);
            EXPECT_EQ(leg2.AwayTeam, leg1.HomeTeam);
        }
        for (int g = 1; g <= 8; ++g)
            for (int s = 1; s <= 4; ++s) {
                const int32_t team = groups[g][s];
                if (team < 0) continue;
                EXPECT_EQ(Teams[static_cast<std::size_t>(team)].InContinentalCup1, s <= 2 ? 1 : 0);
                EXPECT_EQ(Teams[static_cast<std::size_t>(team)].TablePosition[4], s);
                const bool finish = std::any_of(CompetitionFinishes.begin(), CompetitionFinishes.end(),
                                                [team](const TCompetitionFinish &f) { return f.Team == team; });
                // Thirds and fourths are out and may get a finish, but only if their index is
                // below ClubCount; foreign clubs stand behind that limit.
                EXPECT_EQ(finish, s > 2 && team < GameState.ClubCount) << "team " << team;
            }
    }
    // The knock-out legs move the stage on and the groups are no longer touched.
    GameState.Cup1Leg = 2;
    const int32_t winner = GameState.ContinentalGroupTable(1, 1)[1][1];
    // Place 9 serves as the marker again: it survives only if the update leaves the groups alone.
    Teams[static_cast<std::size_t>(winner)].TablePosition[4] = 9;
    UpdateContinentalGroups(4);
    EXPECT_EQ(Teams[static_cast<std::size_t>(winner)].TablePosition[4], 9);
}
}  // namespace
