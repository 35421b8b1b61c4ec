/*
 * Draws the day's twelve referees under twenty seeds and checks that slots 1 to 6 hold six
 * different referees of country 29 and slots 7 to 12 six of country 1, all rated 5.
 * InitFixedTables runs before the draws because the referees are rows of a global table.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/referee_draw.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/tables.h"

TEST(DrawReferees, BestRatedOfEachGroupInAFreshOrderEveryDay) {
    InitFixedTables();
    ResetGame();
    std::set<std::set<int>> homeSets;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        DrawReferees();
        std::set<int> home, international;
        for (int slot = 1; slot <= 12; ++slot) {
            const int number = GameState.DayReferees[slot];
            ASSERT_GE(number, 1);
            ASSERT_LE(number, 42);
            // Referee numbers count from 1 and table rows from 0; the two asserts above keep the
            // index within the 42 rows.
            const arbitro_ &referee = Referees[number - 1];
            EXPECT_EQ(referee.Rating, 5) << "slot " << slot;  // enough top-rated referees in each group
            EXPECT_EQ(referee.Country, slot <= 6 ? 29 : 1) << "slot " << slot;
            (slot <= 6 ? home : international).insert(number);
        }
        EXPECT_EQ(home.size(), 6u);
        EXPECT_EQ(international.size(), 6u);
        homeSets.insert(home);
    }
    // Two seeds may well give the same six, so more than one different set is enough.
    EXPECT_GT(homeSets.size(), 1u);
}

TEST(DrawReferees, OneKeyDrawnPerReferee) {
    InitFixedTables();
    SeedRandom(3);
    // One Random(50) for each of the 42 referees: a draw more or less would shift the later random
    // results of the same seed.
    for (int i = 0; i < 42; ++i) Random(50);
    const uint64_t expected = RandomState();
    SeedRandom(3);
    DrawReferees();
    EXPECT_EQ(RandomState(), expected);
}
