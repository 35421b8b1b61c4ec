/*
 * Draws the tolerance that auction decisions read, weighted 4:4:2.
 */
#include "club/auction_tolerance.h"

#include "state/random.h"

double AuctionTolerance = 0.0;

void DrawAuctionTolerance() {
    const int32_t r = Random(10);
    AuctionTolerance = r <= 3 ? -0.1 : r <= 7 ? 0.0 : 0.05;
}
