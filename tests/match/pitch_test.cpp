// The pitch primitives: the mirror, the zone routines and the chance helpers.
#include <gtest/gtest.h>

#include "match/pitch.h"
#include "state/clock.h"
#include "state/random.h"
#include "support/scripted_random.h"

TEST(Pitch, MirrorSwapsTheSquaresOfTheTwoGoals) {
    // The squares of a pair add up to 13, so side 2 sees zone z as 13 - z and mirroring twice
    // leads back. Side 1 keeps its numbers.
    const int pairs[][2] = {{1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}};
    for (const auto &pair : pairs) {
        EXPECT_EQ(MirrorZone(pair[0], 1), pair[0]);
        EXPECT_EQ(MirrorZone(pair[0], 2), pair[1]);
        EXPECT_EQ(MirrorZone(pair[1], 2), pair[0]);
    }
    EXPECT_EQ(OwnGoalAreaZone(1), 2);
    EXPECT_EQ(OwnGoalAreaZone(2), 11);
    EXPECT_EQ(CentreZone(1), 5);
    EXPECT_EQ(CentreZone(2), 8);
    EXPECT_EQ(OtherSide(1), 2);
    EXPECT_EQ(OtherSide(2), 1);
    EXPECT_EQ(OtherSide(0), 1);
}

TEST(Pitch, GoalKickBandsLandOnTheSameSquaresForBothSides) {
    struct Case {
        int32_t draw, home, away;
    };
    // The rows hold both ends of each band: 0-32, 33-65, 66-79, 80-84, 85-90 and 91-99. The away
    // square is 13 minus the home square.
    const Case cases[] = {{0, 5, 8},  {32, 5, 8},  {33, 6, 7}, {65, 6, 7}, {66, 4, 9},  {79, 4, 9},
                          {80, 8, 5}, {84, 8, 5}, {85, 9, 4}, {90, 9, 4}, {91, 7, 6}, {99, 7, 6}};
    for (const Case &c : cases) {
        ScriptedRandom script{c.draw, c.draw};
        EXPECT_EQ(GoalKickZone(1), c.home) << c.draw;
        EXPECT_EQ(GoalKickZone(2), c.away) << c.draw;
    }
}

TEST(Pitch, CornerGoesToASquareOfTheAttackingRow) {
    // The same draw does not give mirrored squares here: 51 sends side 1 to 10 and side 2 to 1,
    // while the mirror of 10 is 3. The border lies between 50 and 51.
    const int32_t expected[][3] = {{51, 10, 1}, {50, 12, 3}, {0, 12, 3}, {99, 10, 1}};
    for (const auto &c : expected) {
        ScriptedRandom script{c[0], c[0]};
        EXPECT_EQ(CornerZone(1), c[1]);
        EXPECT_EQ(CornerZone(2), c[2]);
    }
}

TEST(Pitch, ChanceTestHoldsItsBounds) {
    SeedRandom(7);
    int impossible = 0, certain = 0, beyond = 0, half = 0;
    for (int k = 0; k < 2000; ++k) {
        impossible += ChanceTest(0, 100);
        certain += ChanceTest(100, 100);
        beyond += ChanceTest(108, 100);
        half += ChanceTest(50, 100);
    }
    EXPECT_EQ(impossible, 0);
    EXPECT_EQ(certain, 2000);
    EXPECT_EQ(beyond, 2000);
    // The fixed seed makes the count repeatable. The spread of 2000 even chances is about 22, so
    // 120 leaves wide room.
    EXPECT_NEAR(half, 1000, 120);
}

TEST(Pitch, AdjustedChanceRoundsItsHalvesToEven) {
    struct Case {
        int32_t base, x, y, tenths, expected;
    };
    // The result is base + (y - x) * tenths / 10, and a half goes to the even neighbour: 40 + 5 *
    // 0.5 = 42.5 gives 42, but 43.5 gives 44. It is not held at zero, as -47 shows.
    const Case cases[] = {
        {40, 10, 15, 5, 42},   // 42.5
        {40, 10, 17, 5, 44},   // 43.5
        {20, 0, 5, 3, 22},     // 21.5
        {20, 0, 15, 3, 24},    // 24.5
        {92, 60, 5, 2, 81},    // 81.0
        {92, 100, 5, 2, 73},   // 73.0
        {92, 200, 5, 2, 53},   // a strong attack against a weak keeper
        {30, 100, 0, 3, 0},    // 30 - 30
        {3, 100, 0, 5, -47},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AdjustedChance(c.base, c.x, c.y, c.tenths), c.expected) << c.base << " " << c.x << " " << c.y;
}

TEST(Pitch, ChanceTestReseedsFromTheClockOnlyWhenTheGameAsksForIt) {
    // The two expected generator states come from one draw after the clock's seed and one after
    // seed 11. ChanceTest must then end in the first with reseeding on and in the second with it
    // off.
    PinClock([] { return uint64_t{12345}; }, [] { return 40185.0; });
    SeedRandom(12345);
    Random(100);
    const uint64_t fromClock = RandomState();
    SeedRandom(11);
    Random(100);
    const uint64_t fromSeed = RandomState();

    SetClockReseedEnabled(true);
    SeedRandom(11);
    ChanceTest(50, 100);
    EXPECT_EQ(RandomState(), fromClock);
    SetClockReseedEnabled(false);
    SeedRandom(11);
    ChanceTest(50, 100);
    EXPECT_EQ(RandomState(), fromSeed);
    // This has to run even after a failed check, which EXPECT allows; an ASSERT above would leave
    // the pinned clock to later tests.
    PinClock({}, {});
}
