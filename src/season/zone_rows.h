#pragma once
// The candidate clubs of each country of a zone list, one row per country in list order, as the
// continental group draws and the club world tournament pick from them.
#include <cstdint>
#include <span>

#include "state/one_based.h"

// Row r (0-based, the r-th country of the list), slot s (0-based): a team index, -1 for none.
using ZoneRowTable = ZeroBased<ZeroBased<int32_t, 11>, 27>;

struct ZoneSlot {
    int Row = 0;
    int Slot = 0;
};

// The scratch rows of the draw that is running.
extern ZoneRowTable ZoneClubRows;

// Clears every row to -1, then fills row r with the candidates of countries[r]: the country's
// qualifier row when it has a league, else its strongest clubs.
void BuildZoneClubRows(std::span<const int32_t> countries);
// The team at a row and slot of ZoneClubRows.
int32_t ZoneClub(ZoneSlot at);
