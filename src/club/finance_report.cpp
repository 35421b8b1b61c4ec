#include "club/finance_report.h"

#include "club/bank.h"
#include "club/club_rows.h"
#include "state/money.h"
#include "state/tables.h"

std::vector<FinanceReportRow> FinanceReportRows(int32_t club) {
    const TFinance *finance = FinanceOf(club);
    if (!finance) return {};
    // Kept as the report has always read: the loan balance counts as income and its interest as
    // an expense, so the balance says what came in and went out this season, not what is owed.
    const int64_t income = int64_t{finance->TicketIncome} + finance->TransferIncome + finance->Prizes +
                           finance->Loan + finance->DivisionMoney;
    const int64_t expenses = int64_t{finance->TransferSpending} + finance->StadiumWorks + finance->WagesPaid +
                             finance->LoanInterest + finance->SaleDeductions + finance->OtherExpenses;
    const Currency cash = Teams[static_cast<std::size_t>(club)].Cash;
    return {
        {350, true, 0},
        {352, false, finance->TicketIncome},
        {353, false, finance->TransferIncome},
        {354, false, finance->Prizes},
        {355, false, finance->Loan},
        {356, false, finance->DivisionMoney},
        {357, false, income},
        {351, true, 0},
        {358, false, finance->TransferSpending},
        {359, false, finance->StadiumWorks},
        {360, false, finance->WagesPaid},
        {361, false, finance->LoanInterest},
        {362, false, finance->SaleDeductions},
        {363, false, finance->OtherExpenses},
        {357, false, expenses},
        {364, false, income - expenses},
        {365, false, finance->Loan > 0 ? LoanInterest(finance->Loan) : 0},
        {366, false, finance->WageBill},
        {367, false, CurrencyToUnits(cash)},
    };
}
