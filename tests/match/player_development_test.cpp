/*
 * Checks how players gain and lose strength over the rounds. Each round adds a fraction to a
 * player's progress, and when that reaches one, a strength point is gained by the young or lost by
 * the old. GrowPlayer and DeclinePlayer are first tried alone on single cases with the exact step,
 * then through DevelopPlayers, which picks the players concerned. A seeded season over many clubs
 * finally checks the limits that must hold for everybody.
 */
#include <gtest/gtest.h>

#include "match/player_development.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
void PlayRounds(int rounds) {
    for (int i = 0; i < rounds; ++i) DevelopPlayers();
}
}  // namespace

TEST(GrowPlayer, StepByAgeLevelClubAndStrength) {
    struct Case {
        int age, level, human, format, strength, morale;
        // The step is a growth figure by age and level over a divisor, plus 0.01 for morale 3,
        // minus a brake that rises from 0 at strength 29 to 0.05 at 71. The divisor is 35 in
        // format 2 and 20 in format 4; strong clubs not run by a human get a smaller one, 28 or
        // 18. The result never falls below 0.01.
        double step;
    } cases[] = {
        {17, 22, 0, 2, 45, 2, 11.0 / 28 - 0.03},
        {17, 22, 1, 2, 45, 2, 11.0 / 35 - 0.03},  // human clubs never get the strong clubs' help
        {18, 19, 0, 4, 20, 3, 10.0 / 18 + 0.01},
        {19, 16, 0, 2, 35, 3, 7.0 / 35 + 0.01 - 0.02},
        {25, 12, 0, 4, 60, 2, 6.0 / 20 - 0.04},
        {23, 21, 1, 4, 71, 2, 5.0 / 20 - 0.05},
        {31, 19, 0, 4, 100, 2, 4.0 / 18 - 0.05},
        {30, 5, 0, 2, 29, 2, 1.0 / 35},
        {16, 22, 0, 2, 20, 2, 0.01},  // too young to grow: the least step
        {29, 8, 0, 2, 90, 2, 0.01},   // a step the strength brake cancels
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " level " << c.level << " human " << c.human);
        BuildClubWorld(1);
        GameState.LeagueFormat = c.format;
        Club(0).Level = c.level;
        Club(0).Human = static_cast<uint8_t>(c.human);
        const int p = AddWorldPlayer(0, c.age, c.strength);
        PlayerAt(p).Morale = c.morale;
        GrowPlayer(p);
        EXPECT_FLOAT_EQ(PlayerAt(p).Progress, static_cast<float>(c.step));
        // No single step reaches one, so the strength must not move yet.
        EXPECT_EQ(PlayerAt(p).Strength, c.strength);
    }
}

TEST(GrowPlayer, APointWhenProgressReachesOneBelowTheDivisionCap) {
    BuildClubWorld(2);
    Club(0).Level = 22;
    Club(1).Level = 18;
    Club(1).Division = 3;
    const int young = AddWorldPlayer(0, 17, 45);
    const int capped = AddWorldPlayer(1, 24, 80);
    PlayRounds(2);
    EXPECT_EQ(PlayerAt(young).Strength, 45);
    PlayRounds(1);  // 0.363 a round: a point every third round
    EXPECT_EQ(PlayerAt(young).Strength, 46);
    // The point takes exactly one off the progress and keeps the rest: 3 * 0.3629 - 1 is about
    // 0.089.
    EXPECT_NEAR(PlayerAt(young).Progress, 3 * (11.0 / 28 - 0.03) - 1, 1e-5);
    PlayRounds(10);
    EXPECT_EQ(PlayerAt(capped).Strength, 80);  // above the cap of 60 of division 3
    // After 3 + 10 rounds the progress is about 1.21. Above the cap it goes on growing past one
    // without being turned into a point.
    EXPECT_NEAR(PlayerAt(capped).Progress, 13 * (5.0 / 35 - 0.05), 1e-4);
}

TEST(IsBelowDivisionCap, CapsOfTheLowerDivisions) {
    // The cap itself still counts as below it, so a player at 80 in division 2 can gain one more
    // point and stops at 81. Division 0 shows no cap here.
    struct Case { int division, strength; bool below; } cases[] = {
        {1, 100, true}, {2, 80, true}, {2, 81, false}, {3, 60, true}, {3, 61, false},
        {4, 40, true},  {4, 41, false}, {0, 99, true},
    };
    BuildClubWorld(1);
    const int p = AddWorldPlayer(0, 20);
    for (const Case &c : cases) {
        Club(0).Division = c.division;
        PlayerAt(p).Strength = c.strength;
        EXPECT_EQ(IsBelowDivisionCap(p), c.below) << c.division << " " << c.strength;
    }
}

TEST(DeclinePlayer, OlderAndStrongerFallFasterDownToTheDivisionFloor) {
    struct Case {
        int age, strength, division, format;
        // The figures fit the years above 31 times a factor by strength, over 60 in format 2 and
        // 30 in format 4: age 34 at 75 gives 3 * 1.5 = 4.5, and age 36 at 60 gives 5 * 1.2 = 6.
        // Below one nothing is lost, as with 1 * 0.8 at age 32.
        double step;  // progress added per round
    } cases[] = {
        {34, 75, 1, 4, 4.5 / 30},
        {34, 75, 1, 2, 4.5 / 60},
        {36, 60, 2, 2, 6.0 / 60},
        {40, 5, 4, 2, 7.2 / 60},   // division 4 has no floor
        {33, 40, 1, 2, 1.6 / 60},
        {32, 50, 1, 2, 0},         // 0.8 is not yet a decline
        {40, 30, 1, 2, 0},         // the floors of divisions 1..3
        {40, 20, 2, 2, 0},
        {40, 10, 3, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " strength " << c.strength << " division "
                                        << c.division);
        BuildClubWorld(1);
        GameState.LeagueFormat = c.format;
        Club(0).Division = c.division;
        const int p = AddWorldPlayer(0, c.age, c.strength);
        DeclinePlayer(p);
        EXPECT_NEAR(PlayerAt(p).Progress, c.step, 1e-6);
    }
    BuildClubWorld(1);
    GameState.LeagueFormat = 4;
    const int veteran = AddWorldPlayer(0, 34, 75);
    PlayRounds(6);
    EXPECT_EQ(PlayerAt(veteran).Strength, 75);
    // Six rounds of 0.15 make 0.9; the seventh makes 1.05, which costs a point and leaves 0.05.
    PlayRounds(1);
    EXPECT_EQ(PlayerAt(veteran).Strength, 74);
    EXPECT_NEAR(PlayerAt(veteran).Progress, 0.05, 1e-5);
}

TEST(DevelopPlayers, OnlyPlayersOfClubsWithADivision) {
    BuildClubWorld(3);
    // The count ends before index 2, so that team exists in the table but lies outside the clubs
    // that develop.
    GameState.ClubCount = 2;  // club 2 stands for a national team
    Club(1).Division = 0;
    const int developing = AddWorldPlayer(0, 18);
    const int noDivision = AddWorldPlayer(1, 18);
    const int national = AddWorldPlayer(2, 18);
    // Team -1 means no club; such a player must be passed over before his club is looked up.
    const int free = AddWorldPlayer(-1, 18);
    DevelopPlayers();
    EXPECT_GT(PlayerAt(developing).Progress, 0);
    for (int p : {noDivision, national, free}) EXPECT_EQ(PlayerAt(p).Progress, 0) << p;
}

TEST(DevelopPlayers, ASeasonKeepsEveryPlayerInRange) {
    for (int format : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        BuildClubWorld(16);
        GameState.LeagueFormat = format;
        // A fixed seed per format gives the same squads on each run, so a failure can be repeated.
        SeedRandom(static_cast<uint64_t>(format));
        for (int t = 0; t < 16; ++t) {
            Club(t).Division = 1 + t % 4;
            Club(t).Level = Random(26);
            Club(t).Human = t == 5 ? 1 : 0;
            for (int k = 0; k < 25; ++k) {
                const int p = AddWorldPlayer(t, 15 + Random(30), 1 + Random(100));
                PlayerAt(p).Morale = 1 + Random(3);
            }
        }
        // This is a full copy, because DevelopPlayers changes the table in place and the checks
        // need the starting values.
        const std::vector<TPlayer> before = Players;
        const int rounds = format == 2 ? 38 : 18;
        PlayRounds(rounds);
        // Indexed by division; entry 0 is a filler, as the clubs here have divisions 1 to 4.
        const int caps[] = {0, 100, 80, 60, 40};
        for (std::size_t i = 1; i < Players.size(); ++i) {
            const TPlayer &p = Players[i];
            const int cap = caps[Club(p.Team).Division];
            ASSERT_GE(p.Strength, 1) << i;
            ASSERT_LE(p.Strength, 100) << i;
            ASSERT_GE(p.Progress, 0) << i;
            ASSERT_LE(std::abs(p.Strength - before[i].Strength), rounds) << i;  // one point a round at most
            if (before[i].Strength <= cap) {
                // One above the cap is allowed, since a player standing exactly on it may still
                // gain a point.
                ASSERT_LE(p.Strength, cap + 1) << i;
            }
            // Age 32 is the border: from there strength may only fall or stay, and below it only
            // rise or stay.
            if (before[i].Age >= 32) {
                ASSERT_LE(p.Strength, before[i].Strength) << i;
            } else {
                ASSERT_GE(p.Strength, before[i].Strength) << i;
            }
        }
    }
}
