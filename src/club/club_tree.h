#pragma once
// The club screen's tree of every club of the game: a root per league country with its divisions
// and their clubs by name, the country's clubs without a division, and last the foreign clubs.
#include <cstdint>
#include <string>
#include <vector>

struct ClubTreeRow {
    int32_t Parent = -1;  // the row it hangs under; -1 for a root
    std::u16string Text;
    int32_t Club = -1;    // the club it shows; -1 for a heading
};

// The rows in display order, each after the row it hangs under. An empty division slot gives no
// row.
std::vector<ClubTreeRow> FillClubTree();
// The tree's order of two 8-bit club names: 0 when equal, 1 when a is greater, -1 when smaller.
int CompareClubTreeNames(const std::string &a, const std::string &b);
