#pragma once
// The end dates of players' contracts, counted from today. Setting a new end also clears the
// contract notice, so the ends-soon and has-ended mails come again for the new contract.
#include <cstdint>

// ContractEnd := today + 7 x weeks days.
void SetContractEndInWeeks(int32_t weeks, int32_t player);
// ContractEnd := today plus that many calendar months, on the same day of the month or the
// month's last day when it is shorter.
void SetContractEndInMonths(int32_t months, int32_t player);
// The length in weeks of the contract a player signs when he changes club: longer in a game of
// divisions of 20 clubs, whose seasons are longer.
int32_t TransferContractWeeks();
