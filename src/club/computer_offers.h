#pragma once
// A computer club buys or borrows a human club's player between rounds: the sale itself (from the
// sale list or an accepted offer), the price a buyer offers, and the coach's yes to an offer or a
// loan request. Each is one command that checks, acts and says what the main window redraws.
#include <cstdint>

#include "club/command_result.h"
#include "club/transfers.h"
#include "state/record_types.h"

// Whether the sale mails the selling coach.
enum class SaleMail { Send, None };

// Sells a human club's player to a computer club at a price in whole units: his market value
// becomes the price, the sale goes through TransferPlayer with the deduction as given, and the
// buyer's cash is given back the price. Refused, changing nothing (no cash, value or mail), for no
// player, a buyer that is human-managed, and every sale TransferPlayer refuses.
CommandResult SellPlayerToAiClub(int32_t player, int32_t buyer, SaleDeduction deduction, SaleMail mail,
                                 int64_t price);

// The price a computer club offers for the player: one Random(100) draw picks the band above his
// market value; a listed player whose asking price is within it is offered 80 % of that price.
Currency BuyOfferPrice(int32_t player);
// The coach sells the player to the offering club at the offered price (whole units after
// rounding), keeping back no share and with no mail. Refused when the player is no longer his.
CommandResult AcceptBuyOffer(int32_t club, int32_t player, int32_t buyer, Currency price);
// The coach lends the player to the borrowing club for the loan's length. Refused when the player
// is no longer his to lend.
CommandResult AcceptLoanRequest(int32_t club, int32_t player, int32_t borrower);
