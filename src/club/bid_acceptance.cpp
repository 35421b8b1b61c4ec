#include "club/bid_acceptance.h"

#include <algorithm>

#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// By position group, for 1, 2, 3, 4 and 5 or more players of it. Three midfielders ask for less than
// four: the table is the game's as it stands.
constexpr int32_t FactorTenths[5][5] = {
    {25, 20, 15, 15, 15},  // goalkeepers
    {22, 20, 20, 12, 12},  // full-backs
    {22, 20, 20, 12, 12},  // centre-backs
    {22, 22, 12, 20, 12},  // midfielders
    {22, 20, 13, 13, 13},  // forwards
};
}  // namespace

int32_t BidFactorTenths(int32_t group, int32_t count) {
    const int32_t g = std::clamp(group, 0, 4);
    return FactorTenths[g][std::clamp(count, 1, 5) - 1];
}

BidAnswer IsBidAccepted(int32_t player, Currency bid) {
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    const TTeam *seller = p ? RowAt(Teams, p->Team) : nullptr;
    if (!p || !seller) return {};
    if (p->ForSale && p->MarketValue <= bid) return {true, -1};
    const int32_t group = std::clamp(p->Position, 0, 4);
    const int32_t count = seller->PositionCounts[group];
    // Compared exactly on the fixed-point value: b >= v x f with f in tenths.
    if (bid * 10 < p->MarketValue * BidFactorTenths(group, count)) return {};
    return {true, count == 1 ? group : -1};
}
