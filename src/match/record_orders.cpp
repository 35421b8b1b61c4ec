/*
 * Provides sort callbacks that compare a main figure in descending order and, when it is equal, a
 * second one in ascending order.
 */
#include "match/record_orders.h"

namespace {
// Comparing instead of subtracting cannot overflow.
int Descending(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
int Ascending(int32_t a, int32_t b) { return -Descending(a, b); }
}  // namespace

int RefereeOrder(const void *a, const void *b) {
    const auto &x = *static_cast<const TRefereeDrawRow *>(a);
    const auto &y = *static_cast<const TRefereeDrawRow *>(b);
    if (int order = Descending(x.Rating, y.Rating)) return order;
    return Ascending(x.Key, y.Key);
}

int TopScorerOrder(const void *a, const void *b) {
    const auto &x = *static_cast<const TScorerRow *>(a);
    const auto &y = *static_cast<const TScorerRow *>(b);
    if (int order = Descending(x.Goals, y.Goals)) return order;
    // Ten goals in 12 games come before ten in 15.
    return Ascending(x.Games, y.Games);
}
