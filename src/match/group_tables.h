#pragma once
// The table of a group of four (a continental cup's group, a national-team tournament's group) in
// the order the tournament itself decides with (points, wins, goal difference, goals for; teams
// level on all four keep their group slots' order), the first two in the qualifiers' colour.
#include <cstdint>
#include <span>
#include <vector>

#include "tables/standings_view.h"

std::vector<TableRow> GroupTableRows(std::span<const int32_t> slots, int kind);
