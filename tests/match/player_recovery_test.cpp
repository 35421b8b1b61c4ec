/*
 * Sets a player's energy by hand in a freshly built club world, runs the recovery and compares the
 * result with a number worked out beforehand. PlayerRecovery takes one player by index;
 * RecoverMatchPlayers takes a match slot and reaches the players of both its clubs. Players and
 * slots are global tables, so BuildClubWorld comes first in each test and in each case.
 */
#include <gtest/gtest.h>

#include "match/player_recovery.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/seeded_draws.h"

TEST(PlayerRecovery, EnergyRegainedByPlayOrRestAgeAndPosition) {
    constexpr int Keeper = 0, Outfield = 2;
    // Read the last two numbers as a gain. An outfield player of 30 gains 20 after playing and 40
    // after resting; with age the first grows, to 50 at 56, and the second shrinks, to 5 at 71.
    // The result stays within 5 and 100: 90 rested ends at 100, -30 played ends at 5.
    struct Case {
        int played, position, age, star, energy, energyAfter;
    } cases[] = {
        {1, Keeper, 30, 0, 50, 60},     {1, Outfield, 30, 0, 50, 70},   {0, Outfield, 30, 0, 50, 90},
        {1, Outfield, 26, 0, 50, 60},   {1, Outfield, 34, 0, 50, 80},   {1, Outfield, 46, 0, 50, 90},
        {1, Outfield, 56, 0, 40, 90},   {1, Keeper, 26, 0, 50, 55},     {1, Keeper, 34, 0, 50, 64},
        {1, Keeper, 46, 0, 50, 68},     {1, Keeper, 56, 0, 50, 70},     {0, Keeper, 25, 0, 40, 95},
        {0, Outfield, 36, 0, 50, 80},   {0, Outfield, 46, 0, 50, 70},   {0, Outfield, 56, 0, 50, 60},
        {0, Outfield, 71, 0, 50, 55},   {1, Outfield, 20, 1, 50, 63},   {0, Outfield, 20, 0, 90, 100},
        {1, Outfield, 20, 0, 15, 25},   {1, Outfield, 20, 0, -30, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "played " << c.played << " position " << c.position << " age "
                                        << c.age << " energy " << c.energy);
        BuildClubWorld(1);
        MakeHuman(0);  // no reset of low energy at a human club
        const int p = AddWorldPlayer(0, c.age);
        TPlayer &player = PlayerAt(p);
        player.Position = c.position;
        player.PlayedThisRound = static_cast<uint8_t>(c.played);
        player.Star = static_cast<uint8_t>(c.star);
        player.Energy = c.energy;
        PlayerRecovery(p);
        EXPECT_EQ(player.Energy, c.energyAfter);
        EXPECT_EQ(player.PlayedThisRound, 0);
    }
}

TEST(PlayerRecovery, ComputerClubNeverLeavesAPlayerExhausted) {
    BuildClubWorld(1);
    const int p = AddWorldPlayer(0, 25);
    PlayerAt(p).Energy = 15;
    PlayerAt(p).PlayedThisRound = 1;
    // Fixes the draw at 3, so the raised energy is exact: 20 + 3 = 23.
    SeedWhere([] { return Random(20) == 3; });
    PlayerRecovery(p);
    EXPECT_EQ(PlayerAt(p).Energy, 23);
}

TEST(RecoverMatchPlayers, BothClubsOfTheSlotAndNoOneElse) {
    BuildClubWorld(3);
    MakeHuman(0);
    MakeHuman(1);
    MakeHuman(2);
    const int home = AddWorldPlayer(0, 20);
    const int away = AddWorldPlayer(1, 20);
    const int other = AddWorldPlayer(2, 20);
    const int free = AddWorldPlayer(-1, 20);
    for (int p : {home, away, other, free}) PlayerAt(p).Energy = 10;
    RoundMatches[1].HomeTeam = 0;
    RoundMatches[1].AwayTeam = 1;
    RoundMatches[2].HomeTeam = 2;
    // The free player is also added with club -1, so an empty side must not be taken for his club.
    RoundMatches[2].AwayTeam = -1;
    RecoverMatchPlayers(1);
    RecoverMatchPlayers(2);
    // Slots run from 1 to 40, so 0 and 41 must change nothing.
    RecoverMatchPlayers(0);
    RecoverMatchPlayers(41);
    EXPECT_EQ(PlayerAt(home).Energy, 65);
    EXPECT_EQ(PlayerAt(away).Energy, 65);
    EXPECT_EQ(PlayerAt(other).Energy, 65);
    EXPECT_EQ(PlayerAt(free).Energy, 10);
}
