/*
 * Tests how clubs qualify for the two continental cups and how they are drawn into groups.
 * MakeQualifierRow turns a country's standings and its cup winner into an ordered row of clubs.
 * PrepareContinentalCups builds such rows in QualifierRows and, when its second argument is 1
 * rather than -1, also fills the group tables, marks the clubs, resets the cup stages and
 * schedules the fixtures. The tests read the results back from GameState, Teams and Fixtures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "season/calendar.h"
#include "season/continental_draws.h"
#include "season/country_lists.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
void ContinentalWorld(int foreignClubsPerCountry = 10) {
    StartSeasonWorld(2, 2);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(29, 2);
    AddLeagueCountry(97, 2);
    AddLeagueCountry(3, 1);
    AddZoneForeignClubs(foreignClubsPerCountry);
    BuildCompetitionRegistry();
    BuildSeasonCalendar();
}

// Flattens the eight groups in order; an empty place stays in the list as -1, so callers must test
// for it before indexing Teams.
std::vector<int> TableClubs(int cup, int zone) {
    std::vector<int> clubs;
    for (int g = 1; g <= 8; ++g)
        for (int32_t team : GameState.ContinentalGroupTable(cup, zone)[g]) clubs.push_back(team);
    return clubs;
}

// Clubs of each row's country in one group table, by row of the zone list.
template <std::size_t N>
std::vector<int> PlacesPerRow(int cup, int zone, const std::array<int32_t, N> &countries) {
    std::vector<int> places(N);
    for (int team : TableClubs(cup, zone))
        for (std::size_t r = 0; r < N; ++r)
            if (team >= 0 && Teams[static_cast<std::size_t>(team)].Country == countries[r]) ++places[r];
    return places;
}

int Place(int place) { return Leagues[0].Standings(1, place); }
}  // namespace

TEST(QualifierRows, TheCupWinnerMovesUpWhereTheCountryHasSeveralPlaces) {
    struct Case {
        const char *what;
        int country;
        int winnerPlace;               // 0: no winner
        std::vector<int> placesInRow;  // -1: the winner
    };
    // The winner goes to index 1, behind the best-placed other club, and the rest close up: a
    // winner in fifth gives 1, winner, 2, 3, 4, 6, 7, 8. A winner who is also champion leaves the
    // top entry to the runner-up.
    const Case cases[] = {
        {"winner also champion", 97, 1, {2, -1, 3, 4, 5, 6, 7, 8}},
        {"winner outside the top eight", 97, 12, {1, -1, 2, 3, 4, 5, 6, 7, 8}},
        {"South American winner in fifth", 29, 5, {1, -1, 2, 3, 4, 6, 7, 8}},
        {"a country of one place keeps its table", 21, 5, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a zone without club cups keeps its table", 9, 5, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no winner", 97, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case &c : cases) {
        StartSeasonWorld(2, 2);
        AddLeagueCountry(c.country, 1);
        const int winner = c.winnerPlace ? Place(c.winnerPlace) : -1;
        const TQualifierRow row = MakeQualifierRow(0, winner);
        std::array<int32_t, 10> expected{};
        expected.fill(-1);
        for (std::size_t k = 0; k < c.placesInRow.size(); ++k)
            expected[k] = c.placesInRow[k] < 0 ? winner : Place(c.placesInRow[k]);
        EXPECT_EQ(row.Clubs, expected) << c.what;
        // The count stays 8 even when a winner from twelfth place makes the row nine clubs long.
        EXPECT_EQ(row.Count, 8);
    }
}

TEST(ContinentalGroupDraw, EveryPlaceFilledByTheFixedAllocation) {
    ContinentalWorld();
    PrepareContinentalCups(1, 1);
    std::set<int> drawn;
    for (int cup = 1; cup <= 2; ++cup)
        for (int zone = 1; zone <= 2; ++zone)
            for (int team : TableClubs(cup, zone)) {
                ASSERT_GE(team, 0) << "cup " << cup << " zone " << zone;
                EXPECT_TRUE(drawn.insert(team).second) << "club " << team << " drawn twice";
            }
    // The rows add up to the 32 places of a table: 2 x 4 + 6 x 3 + 3 x 2 = 32.
    const std::vector<int> southAmerican = {4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2};
    EXPECT_EQ(PlacesPerRow(1, 1, SouthAmericanZoneCountries), southAmerican);
    EXPECT_EQ(PlacesPerRow(2, 1, SouthAmericanZoneCountries), southAmerican);
    std::vector<int> european1 = PlacesPerRow(1, 2, EuropeanZoneCountries);
    // Rows 26, 16 and 17 compete for one place and rows 18, 19, 20 and 15 for another; which row
    // gets it is left open, so only the sums are checked.
    const int extraX = european1[26] + european1[16] + european1[17];
    const int extraY = european1[18] + european1[19] + european1[20] + european1[15];
    EXPECT_EQ(extraX, 1);
    EXPECT_EQ(extraY, 1);
    // Blank the variable rows so that the rest can be compared exactly; the rest adds up to 30,
    // and the two extra places make 32.
    for (int r : {15, 16, 17, 18, 19, 20, 26}) european1[static_cast<std::size_t>(r)] = 0;
    EXPECT_EQ(european1, (std::vector<int>{4, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1,
                                           1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(
        PlacesPerRow(2, 2, EuropeanZoneCountries),
        (std::vector<int>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0}));
}

TEST(ContinentalGroupDraw, ClubsCarryTheirGroupAndTheCupsStartAtStageOne) {
    ContinentalWorld();
    // Stale values: without them the checks below for stage 1 and the cleared final mark could
    // pass with no reset.
    GameState.Cup1Round = 7;
    GameState.ClubWorldCupPhase = 4;
    Teams[0].InClubWorldFinal = 1;
    PrepareContinentalCups(1, 1);
    for (int cup = 1; cup <= 2; ++cup)
        for (int zone = 1; zone <= 2; ++zone)
            for (int g = 1; g <= 8; ++g)
                for (int32_t team : GameState.ContinentalGroupTable(cup, zone)[g]) {
                    const TTeam &club = Teams[static_cast<std::size_t>(team)];
                    EXPECT_EQ(cup == 1 ? club.ContinentalCup1Group : club.ContinentalCup2Group, g);
                    EXPECT_TRUE(cup == 1 ? club.InContinentalCup1 : club.InContinentalCup2);
                }
    int inCups = 0;
    for (const TTeam &club : Teams) inCups += club.InContinentalCup1 + club.InContinentalCup2;
    // 2 cups x 2 zones x 8 groups x 4 clubs.
    EXPECT_EQ(inCups, 128);
    EXPECT_EQ(GameState.Cup1Round, 1);
    EXPECT_EQ(GameState.ClubWorldCupPhase, 1);
    EXPECT_FALSE(Teams[0].InClubWorldFinal);
}

TEST(ContinentalGroupDraw, AHumanClubTakesTheExtraEuropeanPlace) {
    ContinentalWorld();
    // Row 16's country: its strongest club is human-managed.
    const int country = EuropeanZoneCountries[16];
    const int human = ClubsOfCountry(country).back();
    Teams[static_cast<std::size_t>(human)].Human = 1;
    Teams[static_cast<std::size_t>(human)].Level = 25;
    PrepareContinentalCups(1, 1);
    const std::vector<int> cup1 = TableClubs(1, 2);
    EXPECT_NE(std::find(cup1.begin(), cup1.end(), human), cup1.end());
    const std::vector<int> places = PlacesPerRow(1, 2, EuropeanZoneCountries);
    // Rows 26, 16 and 17 share a single place, so the human club in row 16 leaves the other two
    // with none.
    EXPECT_EQ(places[26] + places[17], 0);
}

TEST(ContinentalGroupDraw, SchedulesBothCupsAndAShortZoneGivesByes) {
    ContinentalWorld(1);  // the foreign countries send one club each: many places stay empty
    PrepareContinentalCups(1, 1);
    const std::vector<int> cup2 = TableClubs(2, 1);
    EXPECT_NE(std::find(cup2.begin(), cup2.end(), -1), cup2.end());
    int groupMatches = 0;
    for (const TFixture &f : Fixtures) {
        ASSERT_TRUE(f.Kind == 4 || f.Kind == 6);
        // Rounds 1 to 3 are group play; later rounds are knock-out entries, whose clubs are still
        // open and may be -1.
        if (f.Round > 3) continue;
        ++groupMatches;
        EXPECT_TRUE(f.HomeTeam >= 0 && f.AwayTeam >= 0);
    }
    // A full draw has 192 group matches for each cup; a pairing with an empty place is left out,
    // so there are fewer.
    EXPECT_LT(groupMatches, 2 * 192);
    EXPECT_EQ(Fixtures.size() - static_cast<std::size_t>(groupMatches), 2u * 60u)
        << "the knock-out entries are all there";
}

TEST(ContinentalGroupDraw, RowsOnlyWithoutTheDrawFlag) {
    ContinentalWorld();
    // Last season's cup winner of country 97 (league 1) finished eleventh.
    const int winner = Leagues[1].Standings(1, 11);
    TPlacing placing{};
    placing.Season = 1;
    placing.Competition = FindCompetition(2, 97, 1);
    placing.Team = winner;
    placing.Place = 1;
    Placings.push_back(placing);
    PrepareContinentalCups(1, -1);
    ASSERT_EQ(QualifierRows.size(), Leagues.size());
    // From eleventh place the winner moves to index 1; league 0 has no recorded cup winner, so its
    // runner-up stays there.
    EXPECT_EQ(QualifierRows[1].Clubs[1], winner);
    EXPECT_EQ(QualifierRows[0].Clubs[1], Place(2));
    EXPECT_TRUE(Fixtures.empty());
    EXPECT_FALSE(Teams[static_cast<std::size_t>(Place(1))].InContinentalCup1);
}
