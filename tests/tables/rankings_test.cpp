/*
 * Checks the ranking rules behind the club and coach lists: the comparators on hand-made rows,
 * then the filled views, then which columns and titles are shown. The views read global tables, so
 * those tests build a small world and change just the fields that decide the order. Club views are
 * asked by league index and the coach list by country number, each with a special value for the
 * world. The title summary also needs the competition registry, which is rebuilt once leagues and
 * switches are in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/record_sort.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "support/club_world.h"
#include "tables/club_rankings.h"
#include "tables/coach_rankings.h"

namespace {
// Comparators promise only the sign of their result, so it is reduced to -1, 0 or 1 before it is
// compared.
int Sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// Text n becomes "T" followed by n, which lets an expected string show the text number that was
// used, whatever the language.
void UseNumberedTexts() {
    LanguageTexts.clear();
    for (int n = 0; n < 800; ++n) LanguageTexts.push_back({n, u"T" + Utf8ToUtf16(std::to_string(n))});
}

std::vector<int32_t> ListedTeams(const std::vector<ClubRankingRow> &rows) {
    std::vector<int32_t> teams;
    for (const ClubRankingRow &row : rows) teams.push_back(row.Team);
    return teams;
}
}  // namespace

// Each pair is compared both ways, because sorting needs a swap to turn the sign. In the second
// case a goal difference of 6 beats 5 despite 1 goal against 10. Rows that differ only in team
// compare as 0, so the team never breaks a tie.
TEST(CompareAllTimeRows, PointsThenGoalDifferenceThenGoalsFor) {
    struct Case {
        TAllTimeRow a, b;
        int order;
    };
    for (const Case &c : {Case{{0, 50, 0, 10}, {1, 49, 30, 90}, -1}, Case{{0, 50, 5, 10}, {1, 50, 6, 1}, 1},
                          Case{{0, 50, -3, 40}, {1, 50, -3, 39}, -1}, Case{{0, 50, -3, 40}, {1, 50, -3, 40}, 0},
                          Case{{7, 0, 0, 0}, {2, 0, 0, 0}, 0}}) {
        EXPECT_EQ(Sign(CompareAllTimeRows(c.a, c.b)), c.order) << c.a.Team << " " << c.b.Team;
        EXPECT_EQ(Sign(CompareAllTimeRows(c.b, c.a)), -c.order);
    }
}

TEST(ClubRankings, AllTimeSumsTheFiveKindsAndRankingPointsKeepTeamOrderOnTies) {
    BuildClubWorld(4);
    TTeam foreign{};
    foreign.Country = WorldCountry;  // a foreign club beyond ClubCount is never listed
    foreign.RankingPoints[1] = 999;
    // The club shares the listed country and has the most points, so only its index past ClubCount
    // keeps it out.
    Teams.push_back(foreign);
    Teams[1].RankingPoints[1] = 10;
    Teams[1].RankingPoints[5] = 5;
    Teams[2].RankingPoints[2] = 15;
    Teams[3].RankingPoints[3] = 50;  // state championships are no column
    const std::vector<ClubRankingRow> points = FillTitlePoints(0);
    // Clubs 1 and 2 both reach 15, one as 10+5 and the other in a single kind. Club 3 counts as 0
    // because its 50 points are in kind 3. Ties stay in team order and still take separate places,
    // so club 2 is second.
    EXPECT_EQ(ListedTeams(points), (std::vector<int32_t>{1, 2, 0, 3}));
    EXPECT_EQ(points[0].Total, 15);
    EXPECT_EQ(points[1].Place, 2);
    EXPECT_EQ(points[0].Cells[4], u"5");

    Teams[0].AllTime[1] = {30, 20, 10};
    Teams[0].AllTime[6] = {3, 2, 5};
    Teams[3].AllTime[2] = {40, 9, 2};
    Teams[2].AllTime[3] = {90, 90, 0};
    const std::vector<ClubRankingRow> allTime = FillAllTimeTable(RankingWorld);
    ASSERT_EQ(allTime.size(), 4u);
    // Club 3 leads with 40 against 30+3 for club 0, and the 90 of club 2 lies in kind 3, which is
    // not summed. In this view kind 6 fills cell 3.
    EXPECT_EQ(allTime[0].Team, 3);
    EXPECT_EQ(allTime[0].Total, 40);
    EXPECT_EQ(allTime[1].Team, 0);
    EXPECT_EQ(allTime[1].Cells[0], u"(30/20/10)");
    EXPECT_EQ(allTime[1].Cells[3], u"(3/2/5)");
}

// Switching cup 1 off also hides cup 2 and the club world column, even with cup 2 switched on.
// Switching cup 2 off hides that column alone. Text 220 belongs to the European case, and the
// others use 222.
TEST(ClubRankings, ColumnsFollowTheSwitchesAndTheCountrysZone) {
    struct Case {
        const char *what;
        int32_t country;
        uint8_t cups, cup1, cup2;
        bool world;
        bool showsCup, showsCup1, showsCup2, showsClubWorld;
        int32_t cup1Text;
    };
    for (const Case &c : {Case{"south america, every cup", 29, 1, 1, 1, false, true, true, true, true, 222},
                          Case{"europe, cup 2 off", 97, 1, 1, 0, false, true, true, false, true, 220},
                          Case{"cup 1 off", 29, 1, 0, 1, false, true, false, false, false, 222},
                          Case{"no zone of either cup", 0, 0, 1, 1, false, false, false, false, false, 222},
                          Case{"the world", 29, 1, 1, 1, true, true, true, true, true, 222}}) {
        SCOPED_TRACE(c.what);
        BuildClubWorld(2);
        // The columns are asked by league index, so the country under test has to be put into
        // league 0.
        Leagues[0].Country = c.country;
        GameState.NationalCupsOn = c.cups;
        GameState.ContinentalCup1On = c.cup1;
        GameState.ContinentalCup2On = c.cup2;
        const RankingColumns columns = RankingColumnsFor(c.world ? RankingWorld : 0);
        EXPECT_EQ(columns.NationalCup, c.showsCup);
        EXPECT_EQ(columns.ContinentalCup1, c.showsCup1);
        EXPECT_EQ(columns.ContinentalCup2, c.showsCup2);
        EXPECT_EQ(columns.ClubWorld, c.showsClubWorld);
        EXPECT_EQ(columns.Cup1Text, c.cup1Text);
        EXPECT_EQ(columns.WorldCaptions, c.world);
    }
}

// The fields are not laid out in key order. After points, one club world title beats five of cup
// 1, one of cup 1 beats four of cup 2, and one league title beats nine cups. The lower club number
// comes first, so -1 goes ahead of 3, and the coach number plays no part.
TEST(CompareCoachRows, SevenKeysTheClubAscendingLast) {
    struct Case {
        TCoachRankRow a, b;
        int order;
    };
    // coach, league, cup, cup 1, club world, cup 2, points, club
    for (const Case &c : {Case{{0, 9, 9, 9, 9, 9, 10, 0}, {1, 0, 0, 0, 0, 0, 11, 0}, 1},
                          Case{{0, 0, 0, 5, 0, 0, 10, 0}, {1, 0, 0, 0, 1, 0, 10, 0}, 1},
                          Case{{0, 0, 0, 1, 0, 0, 10, 0}, {1, 0, 0, 0, 0, 4, 10, 0}, -1},
                          Case{{0, 0, 9, 0, 0, 1, 10, 0}, {1, 1, 0, 0, 0, 1, 10, 0}, 1},
                          Case{{0, 1, 0, 0, 0, 0, 10, 0}, {1, 1, 1, 0, 0, 0, 10, 0}, 1},
                          Case{{0, 1, 1, 0, 0, 0, 10, 3}, {1, 1, 1, 0, 0, 0, 10, -1}, 1},
                          Case{{0, 1, 1, 0, 0, 0, 10, 3}, {1, 1, 1, 0, 0, 0, 10, 3}, 0}}) {
        EXPECT_EQ(Sign(CompareCoachRows(c.a, c.b)), c.order) << c.a.Club << " " << c.b.Club;
        EXPECT_EQ(Sign(CompareCoachRows(c.b, c.a)), -c.order);
    }
}

TEST(CoachRankings, ListsNamedCoachesOfTheCountryOfTheirClubOrTheirOwn) {
    BuildClubWorld(3);
    Coaches[0].Name = "Ames";
    Coaches[1].Name = "Bray";
    Coaches[1].Employed = 1;
    Coaches[1].Team = 1;
    Teams[1].Name = "Birch";
    Coaches[1].Prestige = 5;
    Coaches[1].PrestigeNoState = 1;
    Coaches[0].Team = -1;
    Coaches[0].Country = 97;  // free: listed under his own country
    Coaches[0].PrestigeNoState = 3;
    Coaches[2].Team = 2;      // no name: never listed
    const std::vector<CoachListRow> country = FillCoachGrid(WorldCountry);
    // Coach 0 has no club and his own country is 97, so only coach 1 is left, listed through his
    // club.
    ASSERT_EQ(country.size(), 1u);
    EXPECT_EQ(country[0].Club, u"Birch");
    const std::vector<CoachListRow> world = FillCoachGrid(CoachWorld);
    ASSERT_EQ(world.size(), 2u);
    // Without state championships it is 3 against 1, although coach 1 has the higher Prestige of
    // 5.
    EXPECT_EQ(world[0].Rank.Coach, 0);  // the world ranks by the points without state championships
    EXPECT_EQ(world[0].Club, u"");
    EXPECT_EQ(CoachListRowOf(world, 1), 1);
    EXPECT_EQ(CoachListRowOf(country, 0), -1);
    EXPECT_EQ(CoachCountry(0), 97);
}

TEST(BuildCoachTitleText, OneLinePerKindInTheRoomsOrder) {
    BuildClubWorld(3);
    UseNumberedTexts();
    GameState.ContinentalCup1On = 1;
    GameState.ContinentalCup2On = 1;
    Teams[2].Country = 97;
    // A copy of the first league gives country 97 a second division, so that first and second
    // division titles can be told apart.
    TLeague second = Leagues[0];
    second.Country = 97;
    second.DivisionCount = 2;
    Leagues.push_back(second);
    GameState.NationalCupsOn = 1;
    GameState.WorldCupOn = 1;
    // This has to follow the new league and the switches: the title rows below store the numbers
    // FindCompetition returns.
    BuildCompetitionRegistry();
    const int coach = 1;
    auto title = [&](int competition, int team, int place = 1) {
        Placings.push_back({1, competition, team, place, coach});
    };
    title(FindCompetition(1, 29, 1), 0);
    title(FindCompetition(1, 29, 1), 0);
    title(FindCompetition(1, 97, 1), 2);
    title(FindCompetition(1, 97, 2), 2);
    title(FindCompetition(1, 97, 1), 2, 2);  // a runner-up is no title
    title(FindCompetition(4, 29, -1), 0);
    title(FindCompetition(4, 97, -1), 2);
    title(FindCompetition(2, 29, -1), 0);
    title(FindCompetition(5, -1, -1), 0);
    title(FindCompetition(7, -1, -1), 0);
    Placings.push_back({1, FindCompetition(2, 29, -1), 0, 1, 0});  // another coach's
    // Three first-division titles are broken down by country as 2 and 1. The second-division title
    // has its own line without such a breakdown.
    const std::u16string leagues = GetLeagueName(29) + u":2" + GetLeagueName(97) + u":1";
    EXPECT_EQ(BuildCoachTitleText(coach),
              u"T326:1\r\nT224:1\r\nT222:1\r\nT220:1\r\nT341 T35:3 (" + leagues + u")\r\nT342:1\r\nT341 T36:1\r\n");
    EXPECT_EQ(BuildCoachTitleText(2), u"");
    GameState.ContinentalCup1On = 0;  // a cup no longer played keeps its titles out of the summary
    EXPECT_EQ(BuildCoachTitleText(coach).find(u"T222"), std::u16string::npos);

    // The rows alternate between a competition heading and the titles under it. A title of season
    // 1 shows the year 2010.
    const std::vector<CoachTitleRow> rows = CoachTitleRows(coach);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0].IsCompetition);
    EXPECT_EQ(rows[0].Name, GetCompetitionName(FindCompetition(1, 29, 1)));
    EXPECT_EQ(rows[1].Year, u"2010");
    EXPECT_EQ(rows[1].Team, 0);
    EXPECT_EQ(rows[1].Country, WorldCountry);
    int titles = 0;
    for (const CoachTitleRow &row : rows) titles += row.IsCompetition ? 0 : 1;
    // Nine of the placings count, without the runner-up and the other coach's row. Both cup 1
    // titles are among them, because the switch turned off above affects the summary but not this
    // list.
    EXPECT_EQ(titles, 9);
}
