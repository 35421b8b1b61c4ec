// Contract renewal: the demand by length and league place, the player already paid enough, the
// offer at, below and far above the demand, and what a signed contract changes.
#include <gtest/gtest.h>

#include "club/contract_renewal.h"
#include "club/player_value.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
constexpr int Home = 0;

// Builds a fresh world on each call, so a player from an earlier call no longer counts. The salary
// and contract end are parameters because together they decide whether he is already paid enough.
int Renewed(Currency salary, DateValue contractEnd) {
    BuildMarketWorld(1);
    const int player = AddMarketPlayer(Home, 3, salary, UnitsToCurrency(400'000));
    PlayerAt(player).ContractEnd = contractEnd;
    PlayerAt(player).Strength = 70;
    return player;
}
}  // namespace

TEST(ContractRenewal, DemandByLengthAndPlace) {
    struct Case {
        ContractLength length;
        int position;
        int rate;
    };
    // Places up to 6 bring the higher rate and places from 7 the lower: for six months place 6
    // gives +10 % and place 7 gives -10 %.
    const Case cases[] = {
        {ContractLength::SixMonths, 1, 10},          {ContractLength::SixMonths, 6, 10},
        {ContractLength::SixMonths, 7, -10},         {ContractLength::SixMonths, 20, -10},
        {ContractLength::TwelveMonths, 3, 20},       {ContractLength::TwelveMonths, 7, -5},
        {ContractLength::TwentyFourMonths, 6, 30},   {ContractLength::TwentyFourMonths, 8, 10},
    };
    for (const Case &c : cases) {
        const int player = Renewed(UnitsToCurrency(500), WorldDate + 10);
        Club(Home).TablePosition[1] = c.position;
        const int64_t computed = ComputeSalaryDemand(player);
        // Above 1,000, even the -10 % case asks for more than 900, clear of the 500 he earns now.
        ASSERT_GT(computed, 1000);
        EXPECT_EQ(ContractDemand(player, c.length), computed + RoundPercent(computed, c.rate))
            << ContractMonths(c.length) << " months, place " << c.position;
    }
}

TEST(ContractRenewal, APlayerPaidEnoughWithTimeLeftAsksAlittleMore) {
    const int player = Renewed(UnitsToCurrency(900'000), 0);
    Club(Home).TablePosition[1] = 1;
    const int64_t adjusted = ComputeSalaryDemand(player) + RoundPercent(ComputeSalaryDemand(player), 10);
    ASSERT_LT(adjusted, 900'000);
    PlayerAt(player).ContractEnd = WorldDate + 30;  // 30 days left: not enough
    EXPECT_EQ(ContractDemand(player, ContractLength::SixMonths), adjusted);
    PlayerAt(player).ContractEnd = WorldDate + 31;
    // With 31 days left the demand starts from his present salary and adds a tenth of the usual
    // demand: if that were 2,000, he would ask 900,200. At 30 days the usual demand still applies,
    // though it is lower than his pay.
    EXPECT_EQ(ContractDemand(player, ContractLength::SixMonths), 900'000 + RoundPercent(adjusted, 10));
}

TEST(ContractRenewal, OfferAtBelowAndFarAboveTheDemand) {
    const int player = Renewed(UnitsToCurrency(500), WorldDate + 10);
    const int64_t demand = ContractDemand(player, ContractLength::TwelveMonths);
    // A copy of the market tables, taken to show that neither a counter-demand nor a refusal
    // changes them.
    const std::string before = MarketTablesBytes();
    const ContractOfferResult low = OfferContract(player, demand - 1, ContractLength::TwelveMonths);
    EXPECT_EQ(low.Answer, OfferAnswer::CounterDemand);
    EXPECT_EQ(low.Demand, demand);
    EXPECT_EQ(MarketTablesBytes(), before);
    // Above 100,000 and five times the demand: refused, nothing changes.
    const int64_t ceiling = std::max<int64_t>(5 * demand, 100'000);
    EXPECT_EQ(OfferContract(player, ceiling + 1, ContractLength::TwelveMonths).Answer, OfferAnswer::FarTooHigh);
    EXPECT_EQ(MarketTablesBytes(), before);
    const ContractOfferResult equal = OfferContract(player, demand, ContractLength::TwelveMonths);
    EXPECT_EQ(equal.Answer, OfferAnswer::Accepted);
    EXPECT_EQ(CurrencyToUnits(PlayerAt(player).Salary), demand);
    EXPECT_EQ(Finances[Home].WageBill, SalarySum(Home));
    // Five times the demand itself is still an offer.
    const int64_t next = ContractDemand(player, ContractLength::TwelveMonths);
    EXPECT_EQ(OfferContract(player, std::max<int64_t>(5 * next, 100'000), ContractLength::TwelveMonths).Answer,
              OfferAnswer::Accepted);
    EXPECT_EQ(Finances[Home].WageBill, SalarySum(Home));
}

TEST(ContractRenewal, ARaiseAboveThirtyPerCentLiftsMoraleAndSendsAMail) {
    struct Case {
        int64_t salary;
        int morale, expectedMorale;
        std::size_t mails;
    };
    // From 1,000: 1,300 is exactly 30 %, 1,301 one unit more.
    for (const Case &c : {Case{1300, 1, 1, 0}, Case{1301, 1, 2, 1}, Case{1301, 3, 3, 1}, Case{900, 2, 2, 0}}) {
        const int player = Renewed(UnitsToCurrency(1000), WorldDate + 10);
        PlayerAt(player).Morale = c.morale;
        ASSERT_TRUE(ApplyContract(player, c.salary, ContractLength::SixMonths).Done);
        EXPECT_EQ(PlayerAt(player).Morale, c.expectedMorale) << c.salary;
        ASSERT_EQ(Mails.size(), c.mails) << c.salary;
        if (c.mails) {
            EXPECT_EQ(Mails.back().Team, Home);
            EXPECT_EQ(Mails.back().Param1, player);
        }
        EXPECT_EQ(Finances[Home].WageBill, SalarySum(Home)) << c.salary;
    }
}

TEST(ContractRenewal, TheNewContractTakesTheListedPlayerOffTheList) {
    const int player = Renewed(UnitsToCurrency(1000), WorldDate + 10);
    TPlayer &p = PlayerAt(player);
    p.ForSale = 1;
    p.AskingPrice = UnitsToCurrency(3);
    p.ContractNotice = 1;
    ASSERT_TRUE(ApplyContract(player, 1000, ContractLength::TwentyFourMonths).Done);
    EXPECT_EQ(p.ForSale, 0);
    EXPECT_EQ(p.AskingPrice, p.MarketValue);
    EXPECT_EQ(p.ContractNotice, 0);
    // The term runs from today, not from the old end: 24 months on top of the 10 days left would
    // be about 740 and miss the range.
    EXPECT_GT(p.ContractEnd, WorldDate + 720);
    EXPECT_LT(p.ContractEnd, WorldDate + 735);
    EXPECT_FALSE(ApplyContract(0, 1000, ContractLength::SixMonths).Done);
    EXPECT_FALSE(ApplyContract(player, -1, ContractLength::SixMonths).Done);
}

TEST(ContractRenewal, TheOfferBoxAndItsUpDown) {
    EXPECT_EQ(ParseContractOffer(u"1500"), 1500);
    EXPECT_EQ(ParseContractOffer(u"9999999"), 9999999);
    // Zero, a sign, a letter, a leading space and an eighth digit each make the text no offer at
    // all, rather than being trimmed or clamped.
    for (const char16_t *bad : {u"", u"0", u"-5", u"12a", u"10000000", u" 5"})
        EXPECT_FALSE(ParseContractOffer(bad).has_value());
    // A step is 500 and is dropped when it would pass 9,999,999 or bring a positive offer to 0:
    // 9,999,500 and 500 stay as they are. A negative value steps up from where it stands, so -20
    // gives 480, while stepping down gives 0.
    EXPECT_EQ(StepContractOffer(9'999'499, true), 9'999'999);
    EXPECT_EQ(StepContractOffer(9'999'500, true), 9'999'500);
    EXPECT_EQ(StepContractOffer(501, false), 1);
    EXPECT_EQ(StepContractOffer(500, false), 500);
    EXPECT_EQ(StepContractOffer(-20, true), 480);
    EXPECT_EQ(StepContractOffer(-20, false), 0);
}
