// The shoot-out kick by kick: when it ends, who wins, and who steps up next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/engine_access.h"
#include "match/shootout_kicks.h"
#include "state/tables.h"
#include "support/scripted_random.h"
#include "support/small_world.h"

namespace {
constexpr int32_t Score = 0, Miss = 2;  // Random(3) draws

struct ShootoutCase {
    const char *name;
    std::vector<int32_t> draws;  // home, away, home, away ...
    int32_t winner;
    int32_t homeGoals, awayGoals;
    int32_t homeKicks;
};

// Plays home then away until the shoot-out is decided; "H"/"A" for the side of each kick taken.
std::string PlayOut(ShootoutKicks &kicks) {
    std::string sides;
    for (int kick = 0; kicks.Winner() == 0 && kick < 60; ++kick) {
        const int32_t side = kick % 2 == 0 ? 1 : 2;
        kicks.Kick(side);
        sides += side == 1 ? 'H' : 'A';
    }
    return sides;
}
}  // namespace

TEST(ShootoutKicks, EndsAsSoonAsOneSideCannotBeCaughtOrTheSidesEndARoundApart) {
    const ShootoutCase cases[] = {
        // 3-0 after three rounds: two kicks each left cannot bring the away side level.
        {"three nil", {Score, Miss, Score, Miss, Score, Miss}, 1, 3, 0, 3},
        // The home side's fourth goal puts it out of reach before the away side kicks.
        {"home out of reach", {Score, Score, Score, Miss, Score, Miss, Score}, 1, 4, 1, 4},
        // The away side's third goal against none.
        {"away out of reach", {Miss, Score, Miss, Score, Miss, Score}, 2, 0, 3, 3},
        // A home miss in the fifth round leaves it a goal short with nothing to come.
        {"home last miss", {Score, Score, Score, Score, Miss, Score, Miss, Miss, Miss}, 2, 2, 3, 5},
        // Level after five: the first round in which one side scores and the other misses.
        {"sudden death",
         {Score, Score, Score, Score, Score, Score, Score, Score, Score, Score, Miss, Miss, Score, Miss},
         1, 6, 5, 7},
        // Level after five rounds of misses, then the away side alone scores.
        {"after five misses", {Miss, Miss, Miss, Miss, Miss, Miss, Miss, Miss, Miss, Miss, Miss, Score}, 2, 0, 1, 6},
    };
    for (const ShootoutCase &c : cases) {
        ScriptedRandom random(std::vector<int32_t>(c.draws));
        ShootoutKicks kicks(KickOrderOf({5, 6, 7}), KickOrderOf({15, 16, 17}));
        const std::string sides = PlayOut(kicks);
        EXPECT_EQ(sides.size(), c.draws.size()) << c.name << ": kicks " << sides;
        EXPECT_FALSE(random.ScriptLeft()) << c.name;
        EXPECT_EQ(kicks.Winner(), c.winner) << c.name;
        EXPECT_EQ(kicks.Goals(1), c.homeGoals) << c.name;
        EXPECT_EQ(kicks.Goals(2), c.awayGoals) << c.name;
        EXPECT_EQ(kicks.HomeKicks(), c.homeKicks) << c.name;
        EXPECT_FALSE(kicks.Kick(2)) << c.name << ": a decided shoot-out takes no more kicks";
        EXPECT_EQ(random.Asked().size(), c.draws.size()) << c.name;
    }
}

TEST(ShootoutKicks, ASideStartsAgainWithItsFirstKickerAfterItsLast) {
    ScriptedRandom random(std::vector<int32_t>(60, Score));
    KickOrder eleven{};
    for (int i = 0; i < KickOrderLength; ++i) eleven[static_cast<std::size_t>(i)] = 100 + i;
    ShootoutKicks kicks(KickOrderOf({7, 8, 9}), eleven);
    std::vector<int32_t> home, away;
    for (int round = 0; round < 13; ++round) {
        home.push_back(kicks.NextKicker(1));
        kicks.Kick(1);
        away.push_back(kicks.NextKicker(2));
        kicks.Kick(2);
    }
    EXPECT_EQ(home, (std::vector<int32_t>{7, 8, 9, 7, 8, 9, 7, 8, 9, 7, 8, 9, 7}));
    EXPECT_EQ(away, (std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 100, 101}));
    EXPECT_EQ(kicks.Winner(), 0);

    ShootoutKicks nobody(KickOrder{}, KickOrderOf({3}));
    EXPECT_EQ(nobody.NextKicker(1), 0);
    EXPECT_EQ(nobody.NextKicker(2), 3);
}

TEST(ShootoutKicks, TheComputerOrderTakesTheMostAdvancedPlayersOnThePitchFirst) {
    SetUpSmallMatch(4, 4);
    TLineup &lineup = Lineups[static_cast<std::size_t>(RoundMatches[1].HomeLineup)];
    const int32_t sentOff = lineup.Players[2];
    Players[static_cast<std::size_t>(sentOff)].OnPitch = 0;
    const KickOrder order = ComputerKickOrder(lineup);

    std::vector<int32_t> codes;
    for (int32_t player : order) {
        if (player == 0) break;
        EXPECT_NE(player, sentOff);
        codes.push_back(lineup.Positions[SlotOfPlayer(lineup, player)]);
    }
    ASSERT_EQ(codes.size(), 10u);
    EXPECT_TRUE(std::is_sorted(codes.rbegin(), codes.rend())) << "codes from 25 down";
    EXPECT_EQ(codes.back(), 1) << "the goalkeeper kicks last";
    EXPECT_EQ(order[10], 0);
}
