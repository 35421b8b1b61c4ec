#include "club/round_events.h"

#include "state/tables.h"

// The steps of the turn start and the events after it are still to come; a turn runs without them.
void CompleteStadiumExpansions(int32_t) {}
void ProcessSaleListBids(int32_t) {}
void UpdateSquadMorale(int32_t) {}
void UpdateClubMorale(int32_t) {}
void CheckContractExpiries(int32_t, const std::vector<int32_t> &) {}

void RunRoundEvents(int32_t) { SkipTurnEvents = false; }
