#pragma once
// Next season's divisions of one country: promotion and relegation between neighbouring divisions
// and, at the bottom, two newcomers from the clubs outside the league in place of the last two.
#include <array>
#include <cstdint>
#include <vector>

#include "state/one_based_grid.h"

using DivisionGrid = OneBasedGrid<int32_t, 4, 20>;

// The clubs that move up into the lowest division: two of the country's clubs of no division.
struct Newcomers {
    int32_t first = -1;
    int32_t second = -1;
};

// The composition that follows the final standings: with divisions of 20 four clubs go up and four
// down between neighbours, with divisions of 10 two; the last two of the lowest division make way
// for the newcomers. A missing newcomer (-1) leaves the club placed there where he is. `leaving`
// receives the clubs that drop out of the league.
DivisionGrid NextComposition(const DivisionGrid &standings, int divisions, int clubsPerDivision, Newcomers newcomers,
                             std::vector<int32_t> &leaving);

// Two clubs of the country with no division, the higher levels first, chosen as the rollover does:
// the ten best by level (ties by a random key) shuffled, and the first two of them.
Newcomers DrawNewcomers(int country);

// Recomposes the divisions of league `league` from its final standings, gives every club its new
// division, welcomes the newcomers (confidence, ticket prices, a coach when they have none) and
// repairs the coach links that the moves broke.
void PromoteAndRelegate(int league);
