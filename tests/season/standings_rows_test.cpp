/*
 * Pins how two table rows are ordered and what a sort does with rows that are level. Hand-made row
 * pairs go through CompareStandingsRows in both tests; the second also runs SortRecords with it,
 * so the comparator is checked alone and in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/standings_rows.h"
#include "state/record_sort.h"

namespace {
// The goal difference is derived from the two goal counts, so a case can't contradict itself.
// Played and Drawn are not set here.
TStandingsRow Row(int team, int points, int won, int goalsFor, int goalsAgainst) {
    TStandingsRow r;
    r.Team = team;
    r.Points = points;
    r.Won = won;
    r.GoalsFor = goalsFor;
    r.GoalsAgainst = goalsAgainst;
    r.GoalDifference = goalsFor - goalsAgainst;
    return r;
}

// Each case: two rows and which comes first (-1 the first row, 1 the second, 0 level).
TEST(CompareStandingsRows, OrdersByPointsThenWinsThenGoalDifferenceThenGoalsFor) {
    struct Case {
        std::string what;
        TStandingsRow a, b;
        int expected;
    } cases[] = {
        {"more points first, whatever the rest", Row(0, 10, 1, 2, 9), Row(1, 9, 3, 9, 0), -1},
        {"fewer points second", Row(0, 9, 3, 9, 0), Row(1, 10, 1, 2, 9), 1},
        {"level on points: more wins first", Row(0, 10, 3, 3, 5), Row(1, 10, 2, 9, 0), -1},
        {"level on points and wins: better goal difference", Row(0, 10, 3, 4, 1), Row(1, 10, 3, 9, 7), -1},
        {"level down to goal difference: more goals for", Row(0, 10, 3, 5, 3), Row(1, 10, 3, 6, 4), 1},
        {"level on all four keys", Row(0, 10, 3, 5, 3), Row(1, 10, 3, 5, 3), 0},
        {"negative goal differences compare as numbers", Row(0, 4, 1, 2, 5), Row(1, 4, 1, 2, 6), -1},
    };
    for (const Case &c : cases) {
        const int got = CompareStandingsRows(c.a, c.b);
        // Reduces the result to its sign, since the comparator may return any positive or negative
        // number: 5 becomes 1 and -3 becomes -1.
        EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.what;
    }
}

TEST(CompareStandingsRows, LevelRowsKeepTheOrderTheSortGivesThemAndNoOtherKeyDecides) {
    // Teams 3 and 1 are level on the four keys though they differ in played and drawn games.
    std::vector<TStandingsRow> rows = {Row(3, 7, 2, 4, 4), Row(5, 9, 3, 1, 0), Row(1, 7, 2, 4, 4)};
    // Gives team 1 other played and drawn counts than team 3, so a comparator that looked at
    // either would part them and fail the check below.
    rows[2].Played = 9;
    rows[2].Drawn = 5;
    std::vector<TStandingsRow> sorted = rows;
    SortRecords(sorted, CompareStandingsRows);
    ASSERT_EQ(sorted.size(), 3U);
    EXPECT_EQ(sorted[0].Team, 5);
    // Which of teams 3 and 1 comes first is left open; the test only asks that the two compare as
    // level.
    EXPECT_EQ(CompareStandingsRows(sorted[1], sorted[2]), 0);
}
}  // namespace
