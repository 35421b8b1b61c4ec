/*
 * Checks the list of a country's strongest clubs: its size, its fill value and how levels are
 * ranked. Each test puts foreign clubs of known levels in a fresh world, calls
 * PickTopClubsOfCountry and looks the listed team indices up in Teams.
 */
#include <gtest/gtest.h>

#include "season/top_clubs.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/seeded_draws.h"
#include "support/season_world.h"

TEST(TopClubsOfCountry, TenAtMostWithTheirCount) {
    struct Case {
        int clubs, filled;
    };
    for (const Case c : {Case{14, 10}, Case{3, 3}, Case{0, 0}}) {
        StartSeasonWorld(2);
        AddForeignClubs(3, c.clubs);
        // Clubs of another country, which must not fill the places left when country 3 has fewer
        // than ten.
        AddForeignClubs(5, 4);
        TopClubList out;
        PickTopClubsOfCountry(3, out);
        // Places run from 1 to 10 and entry 11 holds the count. With 3 clubs, places 4 to 10 stay
        // at -1.
        EXPECT_EQ(out[11], c.filled);
        for (int k = 1; k <= 10; ++k)
            if (k <= c.filled)
                EXPECT_EQ(Teams[static_cast<std::size_t>(out[k])].Country, 3);
            else
                EXPECT_EQ(out[k], -1);
    }
}

TEST(TopClubsOfCountry, LevelsCountInBandsInTheFirstSeason) {
    StartSeasonWorld(2);
    // Levels 25 and 20 share the top band and 16 and 17 the third, so only the random key parts them.
    for (int level : {10, 16, 25, 19, 17, 20}) {
        AddForeignClubs(3, 1, level);
    }
    TopClubList out;
    PickTopClubsOfCountry(3, out);
    auto levelAt = [&](int k) { return Teams[static_cast<std::size_t>(out[k])].Level; };
    // The random key may put either club of a band first, so both orders pass; the band's place in
    // the list is fixed.
    EXPECT_TRUE((levelAt(1) == 25 && levelAt(2) == 20) || (levelAt(1) == 20 && levelAt(2) == 25));
    EXPECT_EQ(levelAt(3), 19);
    EXPECT_TRUE((levelAt(4) == 16 && levelAt(5) == 17) || (levelAt(4) == 17 && levelAt(5) == 16));
    EXPECT_EQ(levelAt(6), 10);
}

TEST(TopClubsOfCountry, FromTheSecondSeasonAStrongClubMaySlipABand) {
    StartSeasonWorld(2, 2);
    AddForeignClubs(3, 1, 20);
    AddForeignClubs(3, 1, 19);
    // The level-20 club slips to the band of 18-19 and loses the tie-break there.
    SeedWhere([] {
        // Repeats the picker's draws in its own order, a slip draw and then a key for each club.
        // If the picker draws in another order, the seed found here no longer gives the wanted
        // case.
        const bool firstSlips = Random(12) == 1;
        const int firstKey = Random(100);
        const bool secondStays = Random(12) != 1;
        // The last key is drawn only when both slip draws fit; otherwise the seed is rejected
        // anyway. The greater key wins, which puts the level-19 club first.
        return firstSlips && secondStays && Random(100) > firstKey;
    });
    TopClubList out;
    PickTopClubsOfCountry(3, out);
    EXPECT_EQ(Teams[static_cast<std::size_t>(out[1])].Level, 19);
    EXPECT_EQ(Teams[static_cast<std::size_t>(out[2])].Level, 20);
}
