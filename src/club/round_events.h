#pragma once
// The club's life between rounds: what happens to a human club at the start of its coach's turn
// (stadium work finished, bids for listed players, the squad's and the club's morale, contracts that
// end) and the events that follow it (offers from computer clubs, loan requests, a veteran who leaves,
// a national team's invitation). Where the coach answers, the market and career ports ask him; every
// draw comes from the one Random in the order the rules give, so a turn played headless and one on
// screen draw the same numbers.
#include <cstdint>
#include <vector>

#include "club/command_result.h"
#include "state/world_records.h"

// The turn start's steps, for the club whose turn it is.
void CompleteStadiumExpansions(int32_t club);
// Computer clubs of the club's division may buy its listed players; says to redraw the cash label
// (and the squad after a sale).
CommandResult ProcessSaleListBids(int32_t club);
void UpdateSquadMorale(int32_t club);
void UpdateClubMorale(int32_t club);
// Walks the club's players in the order of the main window's squad grid.
void CheckContractExpiries(int32_t club, const std::vector<int32_t> &playersInGridOrder);

// The events after the turn start; left out while SkipTurnEvents is set, which it always clears.
// Says what to redraw after an accepted offer or request, or a veteran who left.
CommandResult RunRoundEvents(int32_t club);

// The steps of RunRoundEvents, each on its own for the tests.
CommandResult OfferBuyBid(int32_t club);
CommandResult OfferLoanRequest(int32_t club);
// The veteran who left, 0 for none.
int32_t RetireVeterans(int32_t club);
// Tournament kind 7, 8 or 9: the coach of the club is invited to lead a national team of a pot.
void InviteNationalTeam(int32_t club, int32_t kind);

// Pure rules of the steps, named for the tests.
// Whether a listed player sells, by the markup of his asking price over his market value: draws
// only in the band that is reached.
bool SaleListBidHappens(const TPlayer &player);
// The club's morale from the numbers of its players with morale 1, 2 and 3.
int32_t ClubMoraleFromCounts(int32_t low, int32_t middle, int32_t high);
// The seeding pot 1 or 2 of the national teams offered to the club's coach in a tournament kind.
int32_t InvitationPotFor(int32_t club, int32_t kind);
