// The squad rules shared by the line-up screens and the computer's selection.
#include <gtest/gtest.h>

#include "club/squad_rules.h"
#include "support/small_world.h"
#include "state/tables.h"

namespace {
// Builds the world anew with a single player in club 0. The number returned is good only until the
// next call, which replaces that world. The role is set directly and not derived from the traits.
int32_t OnePlayer(int32_t group, int32_t c1, int32_t c2, int32_t role = 0) {
    BuildClubWorld(1);
    const int32_t club = 0;
    const int32_t p = AddPlayer(club, group, 0, 50, c1, c2);
    Players[static_cast<std::size_t>(p)].Role = role;
    return p;
}
}  // namespace

TEST(SquadRules, RoleFromPositionAndTraits) {
    struct Case {
        int32_t group, c1, c2, role;
    };
    // The first trait is looked at before the second: a full-back with 13 and 7 gets role 1, but
    // with 7 and 6 he gets 0. When the first says nothing, the second decides, as with 0 and 6.
    // With no traits at all, a full-back gets 0, a midfielder or forward 1.
    const Case cases[] = {
        {0, 6, 6, 0},  {2, 9, 4, 0},  {5, 6, 6, 0},                                        // always 0
        {1, 6, 0, 1},  {1, 13, 7, 1}, {1, 7, 6, 0},  {1, 10, 13, 0}, {1, 0, 6, 1},  {1, 0, 13, 1},
        {1, 4, 7, 0},  {1, 4, 10, 0}, {1, 4, 0, 1},  {1, 11, 0, 1},  {1, 0, 0, 0},            // full-backs
        {3, 4, 7, 1},  {3, 9, 0, 1},  {3, 7, 4, 0},  {3, 10, 0, 0},  {3, 0, 8, 1},  {3, 0, 7, 0},
        {3, 0, 10, 0}, {3, 0, 0, 1},                                                          // midfielders
        {4, 8, 6, 0},  {4, 10, 0, 0}, {4, 6, 0, 2},  {4, 13, 8, 2},  {4, 9, 6, 1},  {4, 0, 0, 1},  // forwards
    };
    for (const Case &c : cases) {
        const int32_t p = OnePlayer(c.group, c.c1, c.c2);
        EXPECT_EQ(DerivePlayerRole(p), c.role) << c.group << " " << c.c1 << " " << c.c2;
    }
}

TEST(SquadRules, SortKeyFromPositionAndRole) {
    // Rows are position groups and columns are roles 0 to 2. Keys are not unique: group 1 and
    // group 3 share 6 in role 2, and group 2 has 4 for both role 0 and role 2.
    const int32_t keys[5][3] = {{0, 0, 0}, {2, 3, 6}, {4, 5, 4}, {7, 8, 6}, {9, 10, 11}};
    for (int32_t group = 0; group < 5; ++group)
        for (int32_t role = 0; role < 3; ++role) EXPECT_EQ(GetPositionSortKey(OnePlayer(group, 0, 0, role)), keys[group][role]);
    // A role or group outside the table gives 0, the same key as a goalkeeper, so such a player
    // sorts to the front.
    EXPECT_EQ(GetPositionSortKey(OnePlayer(3, 0, 0, 4)), 0);
    EXPECT_EQ(GetPositionSortKey(OnePlayer(6, 0, 0, 1)), 0);
}

TEST(SquadRules, SetPieceTakerAndDesignatedPlayer) {
    BuildClubWorld(1);
    const int32_t club = 0;
    // He is stronger and has trait 9, so he would be the likely choice if the starters were not
    // the only candidates.
    const int32_t bench = AddPlayer(club, 4, 0, 80, 9);  // a specialist, but no regular starter
    const int32_t plain = AddPlayer(club, 3, 0, 60, 3, 9);
    Players[static_cast<std::size_t>(plain)].LineupStatus = 1;
    PickSetPieceTaker(club);
    PickDefaultDesignatedPlayer(club);
    EXPECT_EQ(Teams[0].SetPieceTaker, plain);  // the second trait does not count
    EXPECT_EQ(Teams[0].DesignatedPlayer, plain);
    struct Case {
        int32_t trait, expected;
    };
    // All the starters have strength 60, so the trait settles it: 11 takes over from 3, then 4
    // from 11, then 9 from 4.
    for (const Case c : {Case{11, 2}, Case{4, 3}, Case{9, 4}}) {
        const int32_t p = AddPlayer(club, 3, 0, 60, c.trait);
        Players[static_cast<std::size_t>(p)].LineupStatus = 1;
        PickSetPieceTaker(club);
        EXPECT_EQ(Teams[0].SetPieceTaker, p);
        // Players 1 and 2 were added above, so these three are numbers 3, 4 and 5, one more than
        // the table's figure.
        EXPECT_EQ(p, c.expected + 1);
    }
    // Without a regular starter the taker stays and the designated player is the first of the club.
    for (auto &p : Players) p.LineupStatus = 0;
    // No player has number 99, so finding it afterwards proves that the taker was not written.
    Teams[0].SetPieceTaker = 99;
    PickSetPieceTaker(club);
    PickDefaultDesignatedPlayer(club);
    EXPECT_EQ(Teams[0].SetPieceTaker, 99);
    EXPECT_EQ(Teams[0].DesignatedPlayer, bench);
}

TEST(SquadRules, AvailabilityCountsTodaysKindOnly) {
    BuildClubWorld(1);
    const int32_t club = 0;
    for (int k = 0; k < 6; ++k) AddPlayer(club, 3, 0, 50);
    const double today = WorldDate;
    Players[1].YellowCards[2] = 3;         // cup cautions: still available on a league day
    Players[2].YellowCards[1] = 3;         // out
    Players[3].SuspensionGames[1] = 1;     // out
    Players[4].InjuredUntil = today;       // healed today: available
    Players[5].InjuredUntil = today + 1;   // out
    CountAvailablePlayers(club);
    // Players 2, 3 and 5 are out, which leaves 1, 4 and 6.
    EXPECT_EQ(Teams[0].AvailablePlayers, 3);
    // On a day of kind 2 the cup cautions put player 1 out and players 2 and 3 come back. The
    // injury holds for both kinds, so 2, 3, 4 and 6 remain.
    GameState.CurrentKind = 2;
    CountAvailablePlayers(club);
    EXPECT_EQ(Teams[0].AvailablePlayers, 4);
}

TEST(SquadRules, PuttingAPlayerInTheLineupTakesHimOffTheBench) {
    BuildClubWorld(1);
    const int32_t club = 0;
    const int32_t p = AddPlayer(club, 3, 0, 50);
    Lineups.push_back(TLineup{});
    Teams[0].LineupIndex = 0;
    // He sits on the bench twice, to show how many of his entries a move clears.
    Lineups[0].Bench[2] = p;
    Lineups[0].Bench[5] = p;
    // Place 12 leaves his bench entry alone; place 4 below does clear it.
    PutPlayerInLineup(club, p, 12);
    EXPECT_EQ(Lineups[0].Bench[2], p);
    PutPlayerInLineup(club, p, 4);
    EXPECT_EQ(Lineups[0].Players[4], p);
    // Only the first entry found is emptied, with 0 for nobody; the one at 5 stays.
    EXPECT_EQ(Lineups[0].Bench[2], 0);
    EXPECT_EQ(Lineups[0].Bench[5], p);
    EXPECT_EQ(Players[static_cast<std::size_t>(p)].OnPitch, 1);
    EXPECT_EQ(Players[static_cast<std::size_t>(p)].PlayedThisRound, 1);
}
