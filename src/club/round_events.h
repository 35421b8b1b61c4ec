#pragma once
// The club's life between rounds: what happens to a human club at the start of its coach's turn
// (stadium work finished, bids for listed players, the squad's and the club's morale, contracts that
// end) and the events that follow it (offers from computer clubs, loan requests, a veteran who leaves,
// a national team's invitation). Where the coach answers, the market and career ports ask him.
#include <cstdint>
#include <vector>

// The turn start's steps, for the club whose turn it is.
void CompleteStadiumExpansions(int32_t club);
void ProcessSaleListBids(int32_t club);
void UpdateSquadMorale(int32_t club);
void UpdateClubMorale(int32_t club);
// Walks the club's players in the order of the main window's squad grid.
void CheckContractExpiries(int32_t club, const std::vector<int32_t> &playersInGridOrder);

// The events after the turn start; left out while SkipTurnEvents is set, which it always clears.
void RunRoundEvents(int32_t club);
