#pragma once
// The bank of a club: loans in fixed steps up to a limit set by the club's division, repaid in the
// same steps whatever the cash (it may go below zero), and the interest it shows.
#include <cstdint>

#include "club/money_command.h"

constexpr int64_t LoanStep = 500000;

// The most a club of a division (0 none, 1..4) may owe; divisions outside 0..4 as division 0.
int64_t LoanLimit(int32_t division);
// 3 % of a loan, rounded to whole units.
int64_t LoanInterest(int64_t loan);

// Whether the bank's buttons are on: borrowing while the loan is below the limit of the club's
// division (a club relegated above it may only repay), repaying while there is a loan.
bool CanBorrow(int32_t club);
bool CanRepay(int32_t club);
// One step each way; the cash and the loan balance move by the step. Refused for anything but a
// club, or when the button would be off.
MoneyCommandResult BorrowFromBank(int32_t club);
MoneyCommandResult RepayToBank(int32_t club);
