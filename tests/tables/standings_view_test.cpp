// The league tables' zone colours and place texts, for both league formats and both continental
// zones, with the national cup's winner taking a place of his own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"
#include "tables/standings_view.h"
#include "tables/zone_colours.h"

namespace {
struct Place {
    int Division, Row;
    int32_t Zone;
};
struct PlaceText {
    int Division, Row;
    const char16_t *Text;
};
struct StandingsCase {
    const char *Name;
    int Format;  // 2: divisions of 20, 4: of 10
    int Country;
    int Divisions;
    bool Cup2On;
    int WinnerDivision, WinnerRow;  // the finished national cup's winner; 0 for none
    std::vector<Place> Zones;
    std::vector<PlaceText> Places{};
    bool LevelTopFour = false;  // rows 1..3 level on every key, row 4 on points only
};

void SetRecord(int team, int points, int won, int goalsFor, int goalsAgainst) {
    TTeam &t = Teams[static_cast<std::size_t>(team)];
    t.Points[1] = points;
    t.Won[1] = won;
    t.Played[1] = 10;
    t.Lost[1] = 2;
    t.GoalsFor[1] = goalsFor;
    t.GoalsAgainst[1] = goalsAgainst;
}

TEST(LeagueTables, ZoneColoursAndPlaceTexts) {
    const std::vector<StandingsCase> cases = {
        // Europe: three cup-1 places give rows 1..2, the three cup-2 places follow.
        {"twenty, one European division", 2, 3, 1, true, 0, 0,
         {{1, 1, ZoneContinentalCup1}, {1, 2, ZoneContinentalCup1}, {1, 3, ZoneContinentalCup2},
          {1, 5, ZoneContinentalCup2}, {1, 6, ZoneNone}, {1, 17, ZoneNone}, {1, 18, ZoneNone},
          {1, 19, ZoneRelegation}, {1, 20, ZoneRelegation}},
         {{1, 1, u"1"}, {1, 2, u""}, {1, 3, u""}, {1, 4, u"4"}, {1, 5, u"5"}},
         true},
        // South America: four and four places; the lowest of four divisions relegates two.
        {"twenty, four South American divisions", 2, 29, 4, true, 0, 0,
         {{1, 3, ZoneContinentalCup1}, {1, 4, ZoneContinentalCup2}, {1, 7, ZoneContinentalCup2},
          {1, 8, ZoneNone}, {1, 17, ZoneRelegation}, {2, 4, ZoneQualifies}, {2, 5, ZoneNone},
          {3, 17, ZoneRelegation}, {4, 1, ZoneQualifies}, {4, 4, ZoneQualifies}, {4, 17, ZoneNone},
          {4, 18, ZoneNone}, {4, 19, ZoneRelegation}}},
        {"twenty, cup 2 switched off", 2, 3, 2, false, 0, 0,
         {{1, 2, ZoneContinentalCup1}, {1, 3, ZoneNone}, {1, 16, ZoneNone}, {1, 17, ZoneRelegation}}},
        // The cup winner from division 2 is marked there; division 1 keeps its own places.
        {"ten, European winner in division 2", 4, 3, 2, true, 2, 5,
         {{1, 2, ZoneContinentalCup1}, {1, 3, ZoneContinentalCup2}, {1, 5, ZoneContinentalCup2},
          {1, 6, ZoneNone}, {1, 9, ZoneRelegation}, {2, 2, ZoneQualifies}, {2, 3, ZoneNone},
          {2, 5, ZoneContinentalCup1}, {2, 10, ZoneRelegation}}},
        // The winner among the places pushes both runs one place on, and cup 2 stops at row 8.
        {"ten, South American winner on top", 4, 29, 3, true, 1, 1,
         {{1, 1, ZoneContinentalCup1}, {1, 4, ZoneContinentalCup1}, {1, 5, ZoneContinentalCup2},
          {1, 8, ZoneContinentalCup2}, {1, 9, ZoneRelegation}, {3, 2, ZoneQualifies}, {3, 9, ZoneRelegation}}},
        // Two cup-1 places leave one: the winner gets no colour of his own.
        {"ten, two places and a winner", 4, 154, 1, true, 1, 5,
         {{1, 1, ZoneContinentalCup1}, {1, 2, ZoneContinentalCup2}, {1, 3, ZoneContinentalCup2},
          {1, 4, ZoneNone}, {1, 5, ZoneNone}}},
        {"twenty, a country of no continental zone", 2, 1, 2, true, 0, 0,
         {{1, 1, ZoneNone}, {1, 8, ZoneNone}, {1, 17, ZoneRelegation}, {2, 1, ZoneQualifies}}},
    };
    for (const StandingsCase &c : cases) {
        SCOPED_TRACE(c.Name);
        StartSeasonWorld(c.Format);
        GameState.ContinentalCup1On = 1;
        GameState.ContinentalCup2On = c.Cup2On ? 1 : 0;
        GameState.NationalCupsOn = 1;
        const int league = AddLeagueCountry(c.Country, c.Divisions);
        BuildCompetitionRegistry();
        const TLeague &l = Leagues[static_cast<std::size_t>(league)];
        if (c.WinnerDivision > 0) {
            GameState.CupPhase = 6;
            Placings.push_back({GameState.Season, FindCompetition(2, c.Country, -1),
                                l.Standings(c.WinnerDivision, c.WinnerRow), 1, 0});
        }
        for (int row = 1; row <= 20 && c.LevelTopFour; ++row) SetRecord(l.Standings(1, row), 60 - row, 10, 30, 10);
        if (c.LevelTopFour) {
            for (int row = 1; row <= 3; ++row) SetRecord(l.Standings(1, row), 70, 20, 40, 10);
            SetRecord(l.Standings(1, 4), 70, 20, 39, 10);
        }
        const auto tables = LeagueTables(league);
        ASSERT_EQ(static_cast<int>(tables.size()), c.Divisions);
        for (const auto &table : tables) ASSERT_EQ(static_cast<int>(table.size()), DivisionPlaces());
        for (const Place &p : c.Zones)
            EXPECT_EQ(tables[static_cast<std::size_t>(p.Division - 1)][static_cast<std::size_t>(p.Row - 1)].Zone, p.Zone)
                << "division " << p.Division << " row " << p.Row;
        for (const PlaceText &p : c.Places)
            EXPECT_EQ(tables[static_cast<std::size_t>(p.Division - 1)][static_cast<std::size_t>(p.Row - 1)].Place,
                      std::u16string(p.Text))
                << "division " << p.Division << " row " << p.Row;
    }
}

// A place that holds no club is left out, and the rows after it keep their places and zones.
TEST(LeagueTables, AnEmptyPlaceIsLeftOutWithoutMovingTheOthers) {
    StartSeasonWorld(4);
    const int league = AddLeagueCountry(1, 1);
    Leagues[static_cast<std::size_t>(league)].Standings(1, 3) = -1;
    const auto tables = LeagueTables(league);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 9u);
    for (const TableRow &row : tables[0]) EXPECT_GE(row.Team, 0);
    EXPECT_EQ(tables[0][2].Position, 4);
    EXPECT_EQ(tables[0][8].Zone, ZoneRelegation);
    EXPECT_TRUE(LeagueTables(5).empty());
}
}  // namespace
