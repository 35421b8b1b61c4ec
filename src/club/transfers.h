#pragma once
// The sale of a player from one club to another: the one operation through which every price is
// paid. It moves the player, settles both clubs' cash and season sums, gives him a new contract,
// logs the transfer and sends the news mails. No buyer is checked for cash: callers that need the
// check make it first, and cash may become negative.
#include <cstdint>

// Whether a human seller keeps back a share of the price for the contract time that is left. The
// main window's sale to a computer club may waive it; it is an argument of that one sale, never a
// lasting switch.
enum class SaleDeduction { KeepBack, Waived };

// The share in percent that a sale keeps back with that many days left on the contract (rounded
// days, 0 and up); 0 beyond a million days.
int32_t SaleDeductionPercent(int64_t daysLeft);

// Sells the player to the buyer for a price in whole units. Refused, changing nothing, for player 0
// or an index past the table, a player without a club (free or with a national team, which has no
// money statement), a buyer that is not a club or is the seller, a negative price, and a player on
// loan (BuyLoanedPlayer ends the loan first). True when the sale was made.
bool TransferPlayer(int32_t player, int32_t buyer, int64_t price,
                    SaleDeduction deduction = SaleDeduction::KeepBack);
