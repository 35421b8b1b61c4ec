// The national-team tournament screen's rows: the group order as the tournament decides it, the
// place texts, the group matches with their results, and the knock-out rows behind their guards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/national_tournament_view.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "tables/zone_colours.h"

namespace {
struct Record {
    int Points, Won, GoalsFor, GoalsAgainst;
};
struct GroupCase {
    const char *Name;
    std::vector<Record> Slots;      // slots 1..4 of group A
    std::vector<int> Order;         // the slots in table order
    std::vector<const char16_t *> Places;
};

// Teams 1..4 stand in slots 1..4 of group A of the world tournament.
void StartGroup(const std::vector<Record> &records) {
    BuildClubWorld(10);
    GameState.CurrentKind = 7;
    for (int slot = 1; slot <= 4; ++slot) {
        GameState.NationalGroups[1][slot] = slot;
        TTeam &t = Teams[static_cast<std::size_t>(slot)];
        const Record &r = records[static_cast<std::size_t>(slot - 1)];
        t.Points[7] = r.Points;
        t.Won[7] = r.Won;
        t.Played[7] = 3;
        t.Lost[7] = 3 - r.Won - (r.Points - 3 * r.Won);
        t.GoalsFor[7] = r.GoalsFor;
        t.GoalsAgainst[7] = r.GoalsAgainst;
    }
}

TEST(NationalGroupTable, LevelPointsAreDecidedByWinsBeforeGoalDifference) {
    const std::vector<GroupCase> cases = {
        // Three points each: slot 2 from three draws with the better goal difference, slot 3 from a win.
        {"wins before goal difference", {{7, 2, 5, 1}, {3, 0, 3, 3}, {3, 1, 2, 3}, {1, 0, 0, 3}}, {1, 3, 2, 4},
         {u"1", u"2", u"3", u"4"}},
        {"goal difference before goals for", {{3, 1, 5, 5}, {3, 1, 2, 1}, {3, 1, 9, 9}, {9, 3, 6, 0}}, {4, 2, 3, 1},
         {u"1", u"2", u"3", u"4"}},
        // Level on every key: the draw's slot order stays, and only the row above is compared.
        {"level on every key", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {1, 2, 3, 4},
         {u"1", u"", u"", u""}},
        {"three level below the leader", {{9, 3, 7, 0}, {3, 1, 2, 2}, {3, 1, 2, 2}, {3, 1, 2, 2}}, {1, 2, 3, 4},
         {u"1", u"2", u"", u""}},
    };
    for (const GroupCase &c : cases) {
        SCOPED_TRACE(c.Name);
        StartGroup(c.Slots);
        const auto rows = NationalGroupTable(1);
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(rows[r].Team, c.Order[r]) << "row " << r + 1;
            EXPECT_EQ(rows[r].Place, std::u16string(c.Places[r])) << "row " << r + 1;
            EXPECT_EQ(rows[r].Zone, r < 2 ? ZoneQualifies : ZoneNone);
        }
    }
}

TEST(NationalGroupMatches, PairsTheSlotsAndShowsThePlayedResults) {
    StartGroup({{3, 1, 2, 0}, {0, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    GameState.NationalGroups[1][4] = -1;  // a place the draw left empty
    TMatchReport report;
    report.HomeTeam = 1;
    report.AwayTeam = 2;
    report.HomeGoals = 2;
    report.Kind = 7;
    report.Round = 1;
    MatchReports.push_back(report);
    const auto rows = NationalGroupMatches(1);
    ASSERT_EQ(rows.size(), 6u);
    const int pairs[6][2] = {{1, 2}, {3, -1}, {1, 3}, {-1, 2}, {-1, 1}, {2, 3}};
    for (std::size_t m = 0; m < 6; ++m) {
        EXPECT_EQ(rows[m].Home, pairs[m][0]) << m;
        EXPECT_EQ(rows[m].Away, pairs[m][1]) << m;
    }
    EXPECT_EQ(rows[0].Score, u"2x0");
    EXPECT_EQ(rows[0].Report, 0);
    EXPECT_EQ(rows[2].Score, u"x");
    EXPECT_EQ(rows[2].Report, -1);
    EXPECT_TRUE(rows[3].HomeName.empty());
}

TEST(NationalKnockoutRows, KnownTiesReplaceThePlaceholdersAndBadSidesKeepThem) {
    BuildClubWorld(10);
    GameState.CurrentKind = 7;
    GameState.NationalPhase = 5;
    for (int t = 1; t <= 8; ++t) {
        NationalKnockout[t].TeamA = t;
        NationalKnockout[t].TeamB = t + 1;
    }
    NationalKnockout[2].TeamB = 0;   // no national team stands at index 0
    NationalKnockout[3].TeamA = 99;  // nor past the table
    NationalKnockout[9].TeamA = 5;
    NationalKnockout[9].TeamB = 6;
    auto rows = NationalKnockoutRows();
    EXPECT_EQ(rows[0].Match.Home, 1);
    EXPECT_EQ(rows[1].Match.Away, -1);
    EXPECT_EQ(rows[1].Match.AwayName, u"2 - D");
    EXPECT_EQ(rows[2].Match.Home, -1);
    EXPECT_EQ(rows[8].Match.Home, 5);          // the quarter-finals are drawn in phase 5
    EXPECT_EQ(rows[12].Match.Home, -1);        // the semi-finals are not
    EXPECT_EQ(rows[12].Match.HomeName, u"9");
    EXPECT_EQ(rows[15].Number, u"16");

    GameState.CurrentKind = 8;
    GameState.NationalPhase = 1;
    rows = NationalKnockoutRows();
    EXPECT_FALSE(rows[0].Shown);
    EXPECT_TRUE(rows[8].Shown);
    EXPECT_EQ(rows[8].Number, u"1");
    EXPECT_EQ(rows[9].Match.Home, -1);
    EXPECT_FALSE(rows[8].Match.HomeName.empty());
}
}  // namespace
