#pragma once
// The price tolerance of the coach's own auctions, drawn anew each time the main window opens for
// a day and read only by the auction.
#include <cstdint>

// -0.1, 0 or 0.05 of the price.
extern double AuctionTolerance;

// One draw of 10: -0.1 for 0..3, 0 for 4..7, 0.05 for 8 and 9.
void DrawAuctionTolerance();
