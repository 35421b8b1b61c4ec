/*
 * Pins the memory layout of the game state to the byte offsets of the save format. Accessors are
 * exercised by writing a marker through them and then reading the object as raw bytes, which shows
 * where the write landed and that nothing else changed. Further tests cover indexes just outside
 * the lists, which must throw, and the reset of the global state, which must clear padding and
 * reserved bytes as well as named fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include "state/game_state.h"

namespace {
// Reading an object through unsigned char pointers is allowed for any type, which is what makes
// the byte-level checks below well defined.
const unsigned char *Bytes(const TGameState &state) {
    return reinterpret_cast<const unsigned char *>(&state);
}

// Ties an accessor to the byte offset where its element must lie. The accessor returns a
// reference, so the test can write through it.
struct AliasCase {
    const char *element;
    std::function<int32_t &(TGameState &)> access;
    std::size_t offset;
};
}  // namespace

// Each 1-based list starts one slot after the scalar the layout treats as its element 0, and the
// multi-dimensional tables are laid out row by row: a write through an accessor must land on exactly
// the four bytes the save format gives that element.
TEST(GameStateLayout, AccessorsReachTheBytesOfTheSaveFormat) {
    // The lambdas spell out their int32_t & return type because a deduced one would be a plain
    // value. Offsets follow each table's own numbering. ForeignClubLists counts rows from 0 and
    // columns from 1, so [38][20] is 384 + 80 * 38 + 4 * 19 = 3500. NationalGroups counts both
    // from 1 but measures from element [0][0], so [3][2] is 4672 + 48 + 8 = 4728. The four
    // continental tables lie 128 bytes apart, 8 rows of 4 numbers.
    const AliasCase cases[] = {
        {"HumanCoaches[1]", [](TGameState &s) -> int32_t & { return s.HumanCoaches[1]; }, 20},
        {"HumanCoaches[6]", [](TGameState &s) -> int32_t & { return s.HumanCoaches[6]; }, 40},
        {"HumanTeams[1]", [](TGameState &s) -> int32_t & { return s.HumanTeams[1]; }, 300},
        {"HumanTeams[6]", [](TGameState &s) -> int32_t & { return s.HumanTeams[6]; }, 296 + 24},
        {"PositionColours[0]", [](TGameState &s) -> int32_t & { return s.PositionColours[0]; }, 208},
        {"PositionColours[4]", [](TGameState &s) -> int32_t & { return s.PositionColours[4]; }, 224},
        {"ForeignClubLists[0][1]", [](TGameState &s) -> int32_t & { return s.ForeignClubLists[0][1]; }, 384},
        {"ForeignClubLists[1][1]", [](TGameState &s) -> int32_t & { return s.ForeignClubLists[1][1]; }, 384 + 80},
        {"ForeignClubLists[38][20]", [](TGameState &s) -> int32_t & { return s.ForeignClubLists[38][20]; },
         384 + 80 * 38 + 4 * 19},
        {"ForeignClubCounts[1]", [](TGameState &s) -> int32_t & { return s.ForeignClubCounts[1]; }, 3988},
        {"ForeignClubCounts[44]", [](TGameState &s) -> int32_t & { return s.ForeignClubCounts[44]; },
         3984 + 4 * 44},
        {"cup 1 zone 1 [1][1]", [](TGameState &s) -> int32_t & { return s.ContinentalGroupTable(1, 1)[1][1]; }, 4164},
        {"cup 1 zone 2 [1][1]", [](TGameState &s) -> int32_t & { return s.ContinentalGroupTable(1, 2)[1][1]; }, 4292},
        {"cup 2 zone 1 [2][3]", [](TGameState &s) -> int32_t & { return s.ContinentalGroupTable(2, 1)[2][3]; },
         4420 + 16 + 8},
        {"cup 2 zone 2 [8][4]", [](TGameState &s) -> int32_t & { return s.ContinentalGroupTable(2, 2)[8][4]; },
         4548 + 16 * 7 + 12},
        {"ContinentalGroups[3][8][4]", [](TGameState &s) -> int32_t & { return s.ContinentalGroups[3][8][4]; },
         4548 + 16 * 7 + 12},
        {"NationalGroups[1][1]", [](TGameState &s) -> int32_t & { return s.NationalGroups[1][1]; }, 4692},
        {"NationalGroups[3][2]", [](TGameState &s) -> int32_t & { return s.NationalGroups[3][2]; },
         4672 + 16 * 3 + 4 * 2},
        {"NationalGroups[8][4]", [](TGameState &s) -> int32_t & { return s.NationalGroups[8][4]; },
         4672 + 16 * 8 + 4 * 4},
        {"HumanNationalTeams[1]", [](TGameState &s) -> int32_t & { return s.HumanNationalTeams[1]; }, 5020},
        {"HumanNationalTeams[6]", [](TGameState &s) -> int32_t & { return s.HumanNationalTeams[6]; },
         5016 + 24},
        {"NationalPots[1][1]", [](TGameState &s) -> int32_t & { return s.NationalPots[1][1]; }, 5072},
        {"NationalPots[2][5]", [](TGameState &s) -> int32_t & { return s.NationalPots[2][5]; },
         5036 + 32 * 2 + 4 * 5},
        {"NationalPots[4][8]", [](TGameState &s) -> int32_t & { return s.NationalPots[4][8]; },
         5036 + 32 * 4 + 4 * 8},
        {"DayReferees[1]", [](TGameState &s) -> int32_t & { return s.DayReferees[1]; }, 5268},
        {"DayReferees[12]", [](TGameState &s) -> int32_t & { return s.DayReferees[12]; }, 5264 + 48},
    };
    // Its four bytes are different and none is zero, so a shifted, shortened or missing write
    // cannot look like a correct one.
    const int32_t marker = 0x11223344;
    for (const AliasCase &c : cases) {
        // A new zeroed state per case keeps an earlier case's marker from being taken for a stray
        // write.
        auto state = std::make_unique<TGameState>();
        c.access(*state) = marker;
        int32_t stored = 0;
        // Copying the bytes out avoids reading an int32_t through a pointer of another type.
        std::memcpy(&stored, Bytes(*state) + c.offset, sizeof stored);
        EXPECT_EQ(stored, marker) << c.element;
        for (std::size_t i = 0; i < sizeof(TGameState); ++i) {
            if (i < c.offset || i >= c.offset + 4) {
                // ASSERT ends the test at the first stray byte, where EXPECT could print a line
                // for thousands of them.
                ASSERT_EQ(Bytes(*state)[i], 0) << c.element << " also wrote byte " << i;
            }
        }
    }
}

TEST(GameStateLayout, IndexesOutsideEveryListThrow) {
    auto state = std::make_unique<TGameState>();
    TGameState &s = *state;
    // The accesses are wrapped in lambdas so that they run inside EXPECT_THROW and not while the
    // array is built. Several strays would land inside the object if only the final address were
    // checked: NationalGroups[1][5] would be 4672 + 16 + 20 = 4708, the place of [2][1], and cup 1
    // zone 3 would fall on cup 2 zone 1. Each index therefore needs its own range check.
    const std::function<void()> strays[] = {
        [&] { s.HumanTeams[0]; },           [&] { s.HumanTeams[7]; },
        [&] { s.HumanCoaches[0]; },         [&] { s.HumanNationalTeams[0]; },
        [&] { s.DayReferees[0]; },          [&] { s.DayReferees[13]; },
        [&] { s.ForeignClubCounts[0]; },    [&] { s.ForeignClubCounts[45]; },
        [&] { s.ForeignClubLists[39][1]; }, [&] { s.ForeignClubLists[0][0]; },
        [&] { s.ForeignClubLists[1][21]; }, [&] { s.PositionColours[5]; },
        [&] { s.NationalGroups[9][1]; },    [&] { s.NationalGroups[1][0]; },
        [&] { s.NationalGroups[1][5]; },    [&] { s.NationalPots[0][1]; },
        [&] { s.NationalPots[5][1]; },      [&] { s.NationalPots[1][9]; },
        [&] { s.ContinentalGroupTable(0, 1); }, [&] { s.ContinentalGroupTable(3, 1); },
        [&] { s.ContinentalGroupTable(1, 3); }, [&] { s.ContinentalGroups[4]; },
        [&] { s.ContinentalGroupTable(1, 1)[9][1]; },
    };
    // The lambdas carry no name, so the printed number is the position in the array above, counted
    // from 0.
    for (std::size_t i = 0; i < std::size(strays); ++i)
        EXPECT_THROW(strays[i](), std::out_of_range) << "case " << i;
}

TEST(GameStateLayout, ResetZeroesEveryByteReservedOnesIncluded) {
    // The non-zero fill makes a byte that the reset skips visible; a global that was still zero
    // from program start would pass without any reset. The cast to void * states that overwriting
    // the object's raw bytes is intended.
    std::memset(static_cast<void *>(&GameState), 0xA5, sizeof GameState);
    ResetGameState();
    const unsigned char *bytes = Bytes(GameState);
    for (std::size_t i = 0; i < sizeof GameState; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}
