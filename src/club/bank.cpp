/*
 * Keeps a club's bank loan. Borrowing and repaying check their condition first, then move the loan
 * balance and the cash together by one step, and report the signed amount.
 */
#include "club/bank.h"

#include "club/club_rows.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
// The club must have a finance row, which CanBorrow and CanRepay establish beforehand.
void MoveLoan(int32_t club, int64_t amount) {
    FinanceOf(club)->Loan = SaturatingAdd(FinanceOf(club)->Loan, amount);
    Teams[static_cast<std::size_t>(club)].Cash += UnitsToCurrency(amount);
}
}  // namespace

int64_t LoanLimit(int32_t division) {
    switch (division) {
        case 1: return 5000000;
        case 2: return 3000000;
        case 3: return 2000000;
        default: return 1500000;
    }
}

int64_t LoanInterest(int64_t loan) { return RoundPercent(loan, 3); }

// In division 1 a loan of 4,500,000 still allows a step; at 5,000,000 borrowing is off.
bool CanBorrow(int32_t club) {
    const TFinance *finance = FinanceOf(club);
    return finance && finance->Loan < LoanLimit(Teams[static_cast<std::size_t>(club)].Division);
}

bool CanRepay(int32_t club) {
    const TFinance *finance = FinanceOf(club);
    return finance && finance->Loan > 0;
}

MoneyCommandResult BorrowFromBank(int32_t club) {
    if (!CanBorrow(club)) return MoneyCommandResult::Refused(0);
    MoveLoan(club, LoanStep);
    return MoneyCommandResult::Carried(LoanStep);
}

MoneyCommandResult RepayToBank(int32_t club) {
    if (!CanRepay(club)) return MoneyCommandResult::Refused(0);
    MoveLoan(club, -LoanStep);
    return MoneyCommandResult::Carried(-LoanStep);
}
