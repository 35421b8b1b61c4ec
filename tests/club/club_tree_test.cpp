// The club screen's tree: leagues with their divisions' clubs by name, no row for an empty slot, the
// country's clubs without a division in index order, and the foreign clubs by name.
#include <gtest/gtest.h>

#include "club/club_tree.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
std::vector<int32_t> ClubsUnder(const std::vector<ClubTreeRow> &rows, int32_t parent) {
    std::vector<int32_t> clubs;
    for (const ClubTreeRow &row : rows)
        if (row.Parent == parent) clubs.push_back(row.Club);
    return clubs;
}
}  // namespace

TEST(ClubTree, DivisionsByNameWithoutEmptySlotsThenClubsWithoutADivisionThenForeignClubs) {
    BuildClubWorld(9);
    GameState.LeagueFormat = 1;  // ten slots a division
    GameState.ClubCount = 7;
    GameState.ForeignClubCount = 2;
    const char *names[] = {"Ouro", "Alvorada", "Zenite", "Bela Vista", "alfa", "Norte", "Sul", "Xavante", "Cruzeiro"};
    for (int i = 0; i < 9; ++i) Club(i).Name = names[i];
    TLeague &league = Leagues[0];
    league.DivisionCount = 2;
    for (int d = 1; d <= 4; ++d)
        for (int s = 1; s <= 20; ++s) league.Composition(d, s) = -1;
    league.Composition(1, 1) = 0;
    league.Composition(1, 2) = 1;
    league.Composition(1, 4) = 2;   // slot 3 is empty: no row
    league.Composition(1, 11) = 6;  // beyond the ten slots of the format
    league.Composition(2, 2) = 3;   // the division's first slot is empty: no division row
    Club(4).Division = 0;
    Club(5).Division = 0;
    Club(6).Division = 0;
    Club(5).Country = WorldCountry + 1;  // another country's

    const std::vector<ClubTreeRow> rows = FillClubTree();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].Parent, -1);
    EXPECT_EQ(rows[1].Parent, 0);  // division 1
    EXPECT_EQ(ClubsUnder(rows, 1), (std::vector<int32_t>{1, 0, 2}));  // Alvorada, Ouro, Zenite
    EXPECT_EQ(rows[5].Parent, 0);  // the clubs without a division
    EXPECT_EQ(rows[5].Club, -1);
    EXPECT_EQ(ClubsUnder(rows, 5), (std::vector<int32_t>{4, 6}));  // index order
    EXPECT_EQ(rows[8].Parent, -1);  // the foreign clubs
    EXPECT_EQ(ClubsUnder(rows, 8), (std::vector<int32_t>{8, 7}));  // Cruzeiro, Xavante
    EXPECT_EQ(ClubsUnder(rows, 0), (std::vector<int32_t>{-1, -1}));

    EXPECT_EQ(CompareClubTreeNames("alfa", "Alvorada"), 1);  // 8-bit order: lower case after capitals
    EXPECT_EQ(CompareClubTreeNames("Sul", "Sul"), 0);
    EXPECT_EQ(CompareClubTreeNames("\xC9vora", "Zenite"), 1);  // É after Z
}
