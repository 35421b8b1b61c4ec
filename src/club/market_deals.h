#pragma once
// The human coach's deals for another club's player: the purchase at the asking price of the club
// screen, the bid of the bid screen and the loan. Each checks what the screen's button checks,
// asks the player's salary demand and a human seller through the market port, carries the deal out
// through the transfer operations and says what to show. Which button is on for which row comes
// from the same rules, so a screen never offers what the command would refuse.
#include <cstdint>
#include <string>

#include "club/command_result.h"
#include "club/market_prompts.h"

// A squad this large leaves no room for a purchase, a bid or a loan.
constexpr int32_t FullSquadForDeals = 28;

struct ClubScreenButtons {
    bool Buy = false;
    bool Bid = false;
    bool Loan = false;
};
// The club screen's buttons for a player of the club it shows, for the coach of the user's club.
ClubScreenButtons ClubScreenButtonsFor(int32_t player, int32_t userClub);
// Whether the bid screen's button is on for an offer in whole units: above 0 and within the cash.
bool CanBid(int32_t userClub, int64_t bid);

struct DealResult {
    CommandResult Result;
    int32_t Player = -1;
    // Whole units the buyer paid.
    int64_t Paid = 0;
    // The text is said of the player: his name goes in front of it.
    bool NamesPlayer = false;
};
// The line the screen shows for a deal's answer; empty when there is nothing to show.
std::u16string DealMessage(const DealResult &deal);

// Buys the player at his asking price (whole units, rounded), for a multiple of his salary where
// the division gap asks for one and he gets it through the port.
DealResult BuyAtAskingPrice(int32_t player, int32_t buyer);
// Bids for the player: his human coach answers through the port, a computer club by its bid rule
// and the division gap; a seller left without a player of his position buys a replacement.
DealResult BidForPlayer(int32_t player, int32_t buyer, int64_t bid);
// Borrows a player his club offers for loan, within two loans at the borrower and the lending
// club's consent.
DealResult BorrowPlayer(int32_t player, int32_t borrower);

// The salary demand as the result box shows it.
std::u16string SalaryDemandText(const SalaryDemandPrompt &demand);
