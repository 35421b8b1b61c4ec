// The line-up screen's drops: where a drag may land and what it changes, as one table.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "match/lineup_drops.h"
#include "match/position_codes.h"
#include "support/lineup_world.h"
#include "state/tables.h"

namespace {
using Shirts = std::vector<std::pair<int, int32_t>>;   // shirt, player (-1 empty)
using States = std::vector<std::pair<int32_t, int32_t>>;  // player, row state

// The start of the drag decides which drop function is called and how source and target are read.
enum class From { Squad, Shirt, Pitch };

struct DropCase {
    const char *what;
    Shirts before;
    From from;
    int32_t source;  // the squad row's player, or the dragged shirt
    int target;      // the shirt dropped on, or the code of the square
    bool accepted;
    // Just the shirts listed here are compared, so a row names those its drop could touch. An
    // empty list of states means that no row state is checked.
    Shirts after;
    States states;
};

// Player 2 (a keeper) is injured, player 13 (a midfielder) arrived this round.
constexpr int32_t Injured = 2, NewArrival = 13;

// The two barred players are marked before the sheet is opened. The starting shirts are then
// filled with DropSquadPlayer itself, so a set-up the rules refuse is reported as a set-up failure
// instead of confusing the case.
LineupSheet SheetWith(const Shirts &shirts) {
    BuildLineupWorld();
    PlayerAt(Injured).InjuredUntil = WorldDate + 3;
    PlayerAt(NewArrival).NewArrival = 1;
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    for (auto [shirt, player] : shirts) EXPECT_TRUE(DropSquadPlayer(sheet, player, shirt)) << "set-up " << shirt;
    return sheet;
}

// The same two numbers mean a player and a shirt for Squad, two shirts for Shirt, and a shirt and
// a square's code for Pitch.
bool Drop(LineupSheet &sheet, const DropCase &c) {
    switch (c.from) {
        case From::Squad: return DropSquadPlayer(sheet, c.source, c.target);
        case From::Shirt: return DropShirtOnShirt(sheet, c.source, c.target);
        case From::Pitch: return DropShirtOnPitch(sheet, c.source, c.target);
    }
    // The switch handles all three starts; this return covers a value outside the enum.
    return false;
}
}  // namespace

TEST(LineupDrops, EachDropLandsWhereTheRulesSayAndARefusedOneChangesNothing) {
    // A squad drop replaces and a shirt drop swaps. With player 8 on shirt 5 and 10 on shirt 7,
    // dragging 8 from the squad list leaves shirt 5 empty and sets 10 free, while dragging shirt 5
    // onto 7 puts 10 on shirt 5. A shirt may go to an empty bench shirt but not to an empty
    // starter shirt, and an empty shirt cannot be dragged.
    const DropCase cases[] = {
        {"squad to an empty starter shirt", {}, From::Squad, 19, 2, true, {{2, 19}}, {{19, RowStarter}}},
        {"squad to a shirt held by another", {{2, 19}}, From::Squad, 20, 2, true, {{2, 20}},
         {{19, RowFree}, {20, RowStarter}}},
        {"squad player already on shirt 5 to shirt 7", {{5, 8}, {7, 10}}, From::Squad, 8, 7, true, {{5, -1}, {7, 8}},
         {{8, RowStarter}, {10, RowFree}}},
        {"squad to the bench", {}, From::Squad, 21, 14, true, {{14, 21}}, {{21, RowSubstitute}}},
        {"squad starter to the bench", {{3, 9}}, From::Squad, 9, 12, true, {{3, -1}, {12, 9}}, {{9, RowSubstitute}}},
        {"squad to the shirt he holds", {{3, 9}}, From::Squad, 9, 3, false, {{3, 9}}, {{9, RowStarter}}},
        {"an injured player", {}, From::Squad, Injured, 1, false, {{1, -1}}, {{Injured, RowUnavailable}}},
        {"a player who arrived this round", {}, From::Squad, NewArrival, 4, false, {{4, -1}},
         {{NewArrival, RowNotEligible}}},
        {"a player of another club", {}, From::Squad, 30, 4, false, {{4, -1}}, {}},
        {"square to square", {{5, 8}, {7, 10}}, From::Shirt, 5, 7, true, {{5, 10}, {7, 8}},
         {{8, RowStarter}, {10, RowStarter}}},
        {"square to the bench", {{6, 9}, {14, 16}}, From::Shirt, 6, 14, true, {{6, 16}, {14, 9}},
         {{16, RowStarter}, {9, RowSubstitute}}},
        {"square to an empty bench shirt", {{6, 9}}, From::Shirt, 6, 15, true, {{6, -1}, {15, 9}},
         {{9, RowSubstitute}}},
        {"bench to square", {{6, 9}, {14, 16}}, From::Shirt, 14, 6, true, {{6, 16}, {14, 9}},
         {{16, RowStarter}, {9, RowSubstitute}}},
        {"bench onto an empty starter", {{14, 16}}, From::Shirt, 14, 6, false, {{6, -1}, {14, 16}},
         {{16, RowSubstitute}}},
        {"square onto an empty starter", {{5, 8}}, From::Shirt, 5, 7, false, {{5, 8}, {7, -1}}, {{8, RowStarter}}},
        {"an empty shirt", {{6, 9}}, From::Shirt, 7, 6, false, {{6, 9}, {7, -1}}, {{9, RowStarter}}},
        {"an outfield player into the goalkeeper's shirt", {{1, 1}, {2, 19}}, From::Shirt, 2, 1, true,
         {{1, 19}, {2, 1}}, {{1, RowStarter}, {19, RowStarter}}},
        {"the goalkeeper's shirt onto the bench", {{1, 1}, {12, 3}}, From::Shirt, 1, 12, true, {{1, 3}, {12, 1}},
         {{1, RowSubstitute}, {3, RowStarter}}},
        {"an outfield shirt to another square", {{3, 9}}, From::Pitch, 3, 20, true, {{3, 9}}, {{9, RowStarter}}},
        {"the goalkeeper's shirt onto the pitch", {{1, 1}}, From::Pitch, 1, 20, false, {{1, 1}}, {}},
        {"a substitute's shirt onto the pitch", {{12, 1}}, From::Pitch, 12, 20, false, {{12, 1}}, {}},
        {"an outfield shirt onto the goalkeeper's square", {{3, 9}}, From::Pitch, 3, GoalkeeperPositionCode, false,
         {{3, 9}}, {}},
        {"an outfield shirt beside every square", {{3, 9}}, From::Pitch, 3, 0, false, {{3, 9}}, {}},
    };
    for (const DropCase &c : cases) {
        LineupSheet sheet = SheetWith(c.before);
        // The copy is taken before the drop, as the squares and any refused drop are compared with
        // it.
        const LineupSheet unchanged = sheet;
        EXPECT_EQ(Drop(sheet, c), c.accepted) << c.what;
        for (auto [shirt, player] : c.after) EXPECT_EQ(sheet.Slots[shirt].Player, player) << c.what << ", shirt " << shirt;
        for (auto [player, state] : c.states) {
            const SquadRow *row = FindSquadRow(sheet, player);
            // The row is read right below, so a missing one ends the test here.
            ASSERT_TRUE(row) << c.what;
            EXPECT_EQ(row->State, state) << c.what << ", player " << player;
        }
        // Players move between shirts, but a shirt keeps its square. The one exception is an
        // accepted drop on the pitch, which gives the dragged shirt the target's code and leaves
        // the other ten as they were.
        for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) {
            const int32_t expected = c.from == From::Pitch && c.accepted && shirt == c.source
                                         ? c.target
                                         : unchanged.Slots[shirt].Position;
            EXPECT_EQ(sheet.Slots[shirt].Position, expected) << c.what << ": squares stay with the shirts";
        }
        // The row's own list names a few shirts; after a refusal all eighteen must still hold the
        // same player.
        if (!c.accepted) {
            for (int shirt = 1; shirt <= SheetShirts; ++shirt)
                EXPECT_EQ(sheet.Slots[shirt].Player, unchanged.Slots[shirt].Player) << c.what << ", shirt " << shirt;
        }
    }
}

// The left and top edges belong to a square and the far edges do not. Code 1 starts at (165, 535)
// and is 42 wide and high, so 206 and 576 are still inside while 207 and 577 are not. Code 0 means
// no square, the value that the drop table shows being refused.
TEST(LineupDrops, APointFindsTheSquareWhoseTopLeftEdgesItIsInside) {
    struct Case {
        int32_t x, y, code;
    };
    const Case cases[] = {
        {165, 535, 1}, {206, 576, 1}, {207, 535, 0}, {165, 577, 0}, {164, 535, 0},
        {25, 402, 2},  {330, 120, 25}, {0, 0, 0},     {237, 60, 24},
    };
    for (const Case &c : cases) EXPECT_EQ(PositionAtPoint(c.x, c.y), c.code) << c.x << "," << c.y;
}

// The checks sit on the borders of the three ranges: shirt 1, shirts 2 to 11, and 12 to 18. The
// shirts that may move on the pitch are the ones with cursor 1, in line with the refused pitch
// drops of shirts 1 and 12.
TEST(LineupDrops, TheGoalkeepersAndSubstitutesShirtsDragWithTheirOwnCursor) {
    EXPECT_EQ(DragCursorOfShirt(1), 2);
    for (int shirt : {2, 7, 11}) EXPECT_EQ(DragCursorOfShirt(shirt), 1);
    for (int shirt : {12, 18}) EXPECT_EQ(DragCursorOfShirt(shirt), 3);
    EXPECT_FALSE(ShirtMovesOnPitch(1));
    EXPECT_TRUE(ShirtMovesOnPitch(2));
    EXPECT_TRUE(ShirtMovesOnPitch(11));
    EXPECT_FALSE(ShirtMovesOnPitch(12));
}
