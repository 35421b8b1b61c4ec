#pragma once
// The rule a computer-managed club applies to a bid for one of its players: the bid must reach the
// market value times a factor that grows when the club would lose one of few players of his
// position. A club left with none of that position buys a replacement after the deal.
#include <cstdint>

#include "state/record_types.h"

struct BidAnswer {
    bool Accepted = false;
    // The seller buys a player of this position group once the deal is done; -1 for none.
    int32_t ReplacementGroup = -1;
};

// The factor in tenths that a bid must reach for a player of the group when the seller has `count`
// players of it.
int32_t BidFactorTenths(int32_t group, int32_t count);
// The seller's answer to a bid (fixed-point money), before any division gap.
BidAnswer IsBidAccepted(int32_t player, Currency bid);
