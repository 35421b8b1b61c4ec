// The stadium: ticket prices, the caps of each season, the price and days of an order, one order
// under way, and the seats added once when the day has come, for a human club at its turn and for
// a club nobody manages at the day advance.
#include <gtest/gtest.h>

#include "club/stadium.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
constexpr int Home = 0;

void StadiumWorld(int division, std::array<int32_t, 4> capacity, int64_t cash = 10'000'000) {
    BuildClubWorld(2);
    TTeam &club = Club(Home);
    club.Division = division;
    for (int s = 1; s <= 4; ++s) club.Capacity[s] = capacity[static_cast<std::size_t>(s - 1)];
    club.Cash = UnitsToCurrency(cash);
    MakeHuman(Home);
}
}  // namespace

TEST(Stadium, SeatCostByBandAndDivision) {
    struct Case {
        int sector, seats, current, division;
        int64_t cost;
    };
    const Case cases[] = {
        {2, 1000, 9500, 3, RoundRatio(85 * 1000 * 3, 2)},  // resulting 10,500: the 10,000 band, x1.5
        {2, 1000, 9500, 1, 85 * 1000 * 4},
        {2, 1000, 9500, 2, 85 * 1000 * 3},
        {2, 1000, 9500, 4, 85 * 1000},
        {2, 1000, 9500, 0, 85 * 1000},
        {2, 1, 9998, 4, 80},             // resulting 9,999: still the lowest band
        {2, 1, 9999, 4, 85},             // resulting 10,000: the next band for the whole order
        {2, 1, 79999, 4, 300},
        {1, 1, 29998, 4, 200},           // resulting 29,999
        {1, 1, 29999, 4, 200},           // resulting 30,000: the highest band, never 0
        {3, 5, 29999, 4, 300 * 5},
        {4, 1, 99, 4, 1200},
        {4, 1, 98, 4, 800},
        {4, 3, 1, 3, 3600},              // 2,400 x 1.5
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeatCost(c.sector, c.seats, c.current, c.division), c.cost)
            << c.sector << " " << c.seats << " " << c.current << " " << c.division;
    // The half of x1.5 goes to the even unit: 1 seat at 75 (division 3) is 112.5 -> 112.
    EXPECT_EQ(SeatCost(1, 1, 12000, 3), 112);
    EXPECT_EQ(SeatCost(1, 3, 12000, 3), 338);  // 337.5 -> 338
}

TEST(Stadium, ExpansionDaysRoundHalvesToEven) {
    EXPECT_EQ(ExpansionDays(1), 1);
    EXPECT_EQ(ExpansionDays(1000), 1);
    EXPECT_EQ(ExpansionDays(1001), 1);
    EXPECT_EQ(ExpansionDays(1500), 2);
    EXPECT_EQ(ExpansionDays(2500), 2);
    EXPECT_EQ(ExpansionDays(3500), 4);
}

TEST(Stadium, CapsBySeason) {
    struct Case {
        int season;
        std::array<int32_t, 4> caps;
    };
    for (const Case &c : {Case{1, {18000, 80000, 9000, 500}}, Case{2, {20000, 100000, 10000, 500}},
                          Case{5, {20000, 100000, 10000, 500}}, Case{6, {22000, 110000, 10000, 600}},
                          Case{9, {22000, 110000, 10000, 600}}, Case{10, {25000, 120000, 10000, 700}},
                          Case{19, {25000, 120000, 10000, 700}}, Case{20, {30000, 125000, 10000, 800}},
                          Case{60, {30000, 125000, 10000, 800}}})
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(SectorCapacityCap(c.season, s), c.caps[static_cast<std::size_t>(s - 1)]) << c.season << " " << s;
}

TEST(Stadium, QuoteAddsTheFixedChargeAndTheDays) {
    StadiumWorld(1, {5000, 9500, 2000, 50});
    const ExpansionQuote stands = QuoteExpansion(Home, {0, 1000, 0, 0});
    ASSERT_TRUE(stands.Ok);
    EXPECT_EQ(stands.Cost, 85 * 1000 * 4 + 100000);  // the fixed charge is not multiplied
    EXPECT_EQ(stands.ReadyDate, WorldDate + 3 + 1);
    EXPECT_EQ(QuoteExpansion(Home, {1000, 500, 0, 0}).ReadyDate, WorldDate + 3 + 2);
    EXPECT_EQ(QuoteExpansion(Home, {1000, 1000, 500, 0}).ReadyDate, WorldDate + 3 + 2);
    // Every sector with seats is priced by its own band.
    EXPECT_EQ(QuoteExpansion(Home, {100, 0, 0, 10}).Cost, (50 * 100 + 800 * 10) * 4 + 100000);
    // Nothing asked (or only negative numbers): no quote and no text.
    const ExpansionQuote none = QuoteExpansion(Home, {0, -5, 0, 0});
    EXPECT_FALSE(none.Ok);
    EXPECT_EQ(none.Text, 0);
}

TEST(Stadium, CapsRefuseEveryOrderOfASectorAboveItsCap) {
    StadiumWorld(2, {5000, 9500, 2000, 50});
    GameState.Season = 20;
    // Sector 1 up to the cap of 30,000 exactly is allowed and priced at the highest band.
    Club(Home).Capacity[1] = 29999;
    ExpansionQuote last = QuoteExpansion(Home, {1, 0, 0, 0});
    ASSERT_TRUE(last.Ok);
    EXPECT_EQ(last.Cost, 200 * 3 + 100000);
    EXPECT_EQ(QuoteExpansion(Home, {2, 0, 0, 0}).Text, 734);
    // A sector already above its cap stops also an order that asks nothing of it.
    Club(Home).Capacity[1] = 30001;
    const ExpansionQuote blocked = QuoteExpansion(Home, {0, 100, 0, 0});
    EXPECT_FALSE(blocked.Ok);
    EXPECT_EQ(blocked.Text, 734);
    EXPECT_EQ(OrderStadiumExpansion(Home, {0, 100, 0, 0}).Text, 734);
    EXPECT_TRUE(StadiumExpansions.empty());
}

TEST(Stadium, OneOrderUnderWayAndItsSeatsAddedOnce) {
    StadiumWorld(3, {5000, 9500, 2000, 50});
    Club(1).Capacity[2] = 1000;  // a computer club's works finish at the day advance
    const MoneyCommandResult order = OrderStadiumExpansion(Home, {0, 1000, 0, 0});
    ASSERT_TRUE(order.Done);
    ASSERT_EQ(StadiumExpansions.size(), 1u);
    EXPECT_EQ(PendingExpansion(Home), 0);
    EXPECT_FALSE(OrderStadiumExpansion(Home, {100, 0, 0, 0}).Done);  // one order at a time
    EXPECT_EQ(StadiumExpansions.size(), 1u);
    TStadiumExpansion other{};
    other.Team = 1;
    other.ReadyDate = WorldDate + 4;
    other.AddedSeats[2] = 700;
    other.Pending = 1;
    StadiumExpansions.push_back(other);

    // The day before: nothing. On the day: the human club at its turn, the other at the advance.
    Calendar[WorldDay].Date = WorldDate + 3;
    EXPECT_FALSE(CompleteDueStadiumExpansion(Home));
    CompleteUnmanagedStadiumExpansions();
    EXPECT_EQ(Club(1).Capacity[2], 1000);
    Calendar[WorldDay].Date = WorldDate + 4;
    CompleteUnmanagedStadiumExpansions();  // leaves the human club to its turn
    EXPECT_EQ(Club(Home).Capacity[2], 9500);
    EXPECT_EQ(Club(1).Capacity[2], 1700);
    EXPECT_TRUE(CompleteDueStadiumExpansion(Home));
    EXPECT_EQ(Club(Home).Capacity[2], 10500);
    // Done once: the rows stay, no longer pending, and nothing is added again.
    EXPECT_FALSE(CompleteDueStadiumExpansion(Home));
    CompleteUnmanagedStadiumExpansions();
    EXPECT_EQ(Club(Home).Capacity[2], 10500);
    EXPECT_EQ(Club(1).Capacity[2], 1700);
    EXPECT_EQ(StadiumExpansions.size(), 2u);
    EXPECT_EQ(PendingExpansion(Home), -1);
    EXPECT_TRUE(OrderStadiumExpansion(Home, {100, 0, 0, 0}).Done);  // a new order once none is pending
}

TEST(Stadium, AnOrderTheCashCannotPayIsRefusedWholly) {
    StadiumWorld(1, {5000, 9500, 2000, 50}, 439'999);
    const Currency cash = Club(Home).Cash;
    const MoneyCommandResult order = OrderStadiumExpansion(Home, {0, 1000, 0, 0});  // 440,000
    EXPECT_FALSE(order.Done);
    EXPECT_EQ(order.Text, 735);
    EXPECT_EQ(Club(Home).Cash, cash);
    EXPECT_EQ(Finances[Home].StadiumWorks, 0);
    EXPECT_TRUE(StadiumExpansions.empty());
    Club(Home).Cash += UnitsToCurrency(1);
    EXPECT_TRUE(OrderStadiumExpansion(Home, {0, 1000, 0, 0}).Done);
    EXPECT_EQ(Club(Home).Cash, 0);
}

TEST(Stadium, TicketPricesStepWithinTheirRange) {
    StadiumWorld(1, {5000, 9500, 2000, 50});
    TTeam &club = Club(Home);
    club.TicketPrice[1] = 1;
    club.TicketPrice[2] = 0;
    club.TicketPrice[4] = 100;
    EXPECT_FALSE(StepTicketPrice(Home, 1, -1));  // the general sector never goes free
    EXPECT_FALSE(StepTicketPrice(Home, 2, -1));
    EXPECT_FALSE(StepTicketPrice(Home, 4, +1));
    EXPECT_TRUE(StepTicketPrice(Home, 2, +1));
    EXPECT_TRUE(StepTicketPrice(Home, 4, -1));
    EXPECT_FALSE(StepTicketPrice(Home, 5, +1));
    EXPECT_EQ(club.TicketPrice[1], 1);
    EXPECT_EQ(club.TicketPrice[2], 1);
    EXPECT_EQ(club.TicketPrice[4], 99);
}
