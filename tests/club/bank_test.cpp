// The bank and the finance report: the loan steps and limits of each division, and the report's
// rows with sums that never wrap; the money table of every command of the club's own affairs.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "club/bank.h"
#include "club/contract_renewal.h"
#include "club/finance_report.h"
#include "club/stadium.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
constexpr int Home = 0;

int Borrowed(int club) {
    int steps = 0;
    while (BorrowFromBank(club).Done) ++steps;
    return steps;
}
}  // namespace

TEST(Bank, StepsUpToTheLimitOfTheDivision) {
    struct Case {
        int division, steps;
    };
    for (const Case &c : {Case{1, 10}, Case{2, 6}, Case{3, 4}, Case{4, 3}, Case{0, 3}}) {
        BuildMarketWorld(1);
        Club(Home).Division = c.division;
        EXPECT_FALSE(CanRepay(Home));
        EXPECT_EQ(Borrowed(Home), c.steps) << c.division;
        EXPECT_EQ(Finances[Home].Loan, LoanLimit(c.division));
        EXPECT_FALSE(CanBorrow(Home));
        EXPECT_TRUE(CanRepay(Home));
    }
}

TEST(Bank, ARelegatedClubAboveItsLimitMayOnlyRepay) {
    BuildMarketWorld(1);
    EXPECT_EQ(Borrowed(Home), 10);
    Club(Home).Division = 3;
    EXPECT_FALSE(CanBorrow(Home));
    EXPECT_FALSE(BorrowFromBank(Home).Done);
    for (int step = 0; step < 6; ++step) EXPECT_TRUE(RepayToBank(Home).Done);
    EXPECT_EQ(Finances[Home].Loan, 2'000'000);
    EXPECT_FALSE(CanBorrow(Home));  // at the limit
    EXPECT_TRUE(RepayToBank(Home).Done);
    EXPECT_TRUE(CanBorrow(Home));
}

TEST(Bank, InterestIsThreePerCentRounded) {
    EXPECT_EQ(LoanInterest(500'000), 15'000);
    EXPECT_EQ(LoanInterest(50), 2);  // 1.5 -> 2
    EXPECT_EQ(LoanInterest(250), 8);  // 7.5 -> 8
    EXPECT_EQ(LoanInterest(150), 4);  // 4.5 -> 4
}

// Every command of the club's own affairs that moves cash: the cash moves by exactly what the
// command reported, and its finance sum moves by as much.
TEST(ClubAffairsMoney, CashMovesByWhatTheCommandReported) {
    struct Case {
        const char *what;
        std::function<MoneyCommandResult()> command;
        std::function<int64_t()> financeField;
        int64_t financeSign;  // +1 when the sum grows with the cash, -1 when it grows as cash goes
    };
    const auto loan = [] { return int64_t{Finances[Home].Loan}; };
    const auto works = [] { return int64_t{Finances[Home].StadiumWorks}; };
    const Case cases[] = {
        {"borrow", [] { return BorrowFromBank(Home); }, loan, +1},
        {"repay", [] { return RepayToBank(Home); }, loan, +1},
        {"build", [] { return OrderStadiumExpansion(Home, {500, 1000, 0, 5}); }, works, -1},
    };
    for (const Case &c : cases) {
        BuildMarketWorld(1);
        Club(Home).Capacity[2] = 9500;
        Finances[Home].Loan = 1'000'000;
        Finances[Home].StadiumWorks = 7;
        const Currency cash = Club(Home).Cash;
        const int64_t field = c.financeField();
        const MoneyCommandResult result = c.command();
        ASSERT_TRUE(result.Done) << c.what;
        EXPECT_NE(result.CashChange, 0) << c.what;
        EXPECT_EQ(Club(Home).Cash - cash, UnitsToCurrency(result.CashChange)) << c.what;
        EXPECT_EQ(c.financeField() - field, c.financeSign * result.CashChange) << c.what;
    }
}

TEST(ClubAffairsMoney, ARepayMayTakeTheCashBelowZero) {
    BuildMarketWorld(1);
    ASSERT_TRUE(BorrowFromBank(Home).Done);
    Club(Home).Cash = UnitsToCurrency(100);
    const MoneyCommandResult repay = RepayToBank(Home);
    ASSERT_TRUE(repay.Done);
    EXPECT_EQ(Club(Home).Cash, UnitsToCurrency(100 - 500'000));
    EXPECT_EQ(Finances[Home].Loan, 0);
}

// The season sums are 32-bit in the saved record: an order or a loan that would pass the limit
// holds it there, while the cash (64-bit) moves by the whole amount.
TEST(ClubAffairsMoney, SavedSumsHoldAtTheirLimit) {
    BuildMarketWorld(1);
    Club(Home).Cash = UnitsToCurrency(int64_t{1} << 40);
    Finances[Home].StadiumWorks = INT32_MAX - 10;
    const MoneyCommandResult order = OrderStadiumExpansion(Home, {0, 1000, 0, 0});
    ASSERT_TRUE(order.Done);
    EXPECT_EQ(Finances[Home].StadiumWorks, INT32_MAX);
    EXPECT_EQ(Club(Home).Cash, UnitsToCurrency((int64_t{1} << 40) + order.CashChange));
    EXPECT_EQ(FinanceReportRows(Home)[9].Amount, INT32_MAX);
}

TEST(ClubAffairsMoney, AnAcceptedDemandMovesNoCashAndTheWageBillFollows) {
    BuildMarketWorld(1);
    const int player = AddMarketPlayer(Home, 3, UnitsToCurrency(2'000), UnitsToCurrency(100'000));
    const Currency cash = Club(Home).Cash;
    const ContractOfferResult offer = OfferContract(player, 1, ContractLength::TwelveMonths);
    ASSERT_EQ(offer.Answer, OfferAnswer::CounterDemand);
    ASSERT_TRUE(ApplyContract(player, offer.Demand, ContractLength::TwelveMonths).Done);
    EXPECT_EQ(Club(Home).Cash, cash);
    EXPECT_EQ(CurrencyToUnits(PlayerAt(player).Salary), offer.Demand);
    EXPECT_EQ(Finances[Home].WageBill, SalarySum(Home));
}

TEST(FinanceReport, RowsAsWrittenWithSumsThatDoNotWrap) {
    BuildClubWorld(1);
    TFinance &f = Finances[Home];
    f.TicketIncome = 10;
    f.TransferIncome = 20;
    f.Prizes = 30;
    f.Loan = 1'000'000;
    f.DivisionMoney = 40;
    f.TransferSpending = 1;
    f.StadiumWorks = 2;
    f.WagesPaid = 3;
    f.LoanInterest = 4;
    f.SaleDeductions = 5;
    f.OtherExpenses = 6;
    f.WageBill = 77;
    Club(Home).Cash = UnitsToCurrency(-12) - CurrencyScale / 2;  // -12.5 -> -12
    std::vector<int32_t> captions;
    std::vector<int64_t> amounts;
    for (const FinanceReportRow &row : FinanceReportRows(Home)) {
        captions.push_back(row.Caption);
        amounts.push_back(row.Heading ? -1 : row.Amount);
    }
    EXPECT_EQ(captions, (std::vector<int32_t>{350, 352, 353, 354, 355, 356, 357, 351, 358, 359, 360, 361, 362, 363,
                                              357, 364, 365, 366, 367}));
    EXPECT_EQ(amounts, (std::vector<int64_t>{-1, 10, 20, 30, 1'000'000, 40, 1'000'100, -1, 1, 2, 3, 4, 5, 6, 21,
                                             1'000'079, 30'000, 77, -12}));

    // Sums of saved sums at their limits are exact: income rows at the top, expenses at the bottom.
    f = TFinance{};
    f.TicketIncome = f.TransferIncome = f.Prizes = f.Loan = f.DivisionMoney = INT32_MAX;
    f.TransferSpending = f.StadiumWorks = f.WagesPaid = f.LoanInterest = f.SaleDeductions = f.OtherExpenses = INT32_MIN;
    const std::vector<FinanceReportRow> rows = FinanceReportRows(Home);
    EXPECT_EQ(rows[6].Amount, 5 * int64_t{INT32_MAX});
    EXPECT_EQ(rows[14].Amount, 6 * int64_t{INT32_MIN});
    EXPECT_EQ(rows[15].Amount, 5 * int64_t{INT32_MAX} - 6 * int64_t{INT32_MIN});
    // No loan: the interest row stays at 0.
    f.Loan = 0;
    EXPECT_EQ(FinanceReportRows(Home)[16].Amount, 0);
    EXPECT_TRUE(FinanceReportRows(5).empty());
}
