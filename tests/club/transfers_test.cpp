// The sale of a player: money, sums, wage bills, squads, contract and log, and the refusals that
// change nothing.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "club/transfers.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/season_world.h"
#include "support/scripted_random.h"

namespace {
constexpr int Seller = 0, Buyer = 1;
constexpr int64_t Price = 1'000'030;  // 15 % and 25 % of it end in an exact half

int64_t CashUnits(int team) { return CurrencyToUnits(Club(team).Cash); }
}  // namespace

TEST(TransferPlayer, MoneySumsSquadsAndLogOfEverySale) {
    struct Case {
        bool humanSeller;
        // Whether the contract still runs is decided before the days are rounded: 0.4 lies after
        // today and costs 12 %, while exactly 0 costs nothing.
        double daysLeft;  // contract end - today
        SaleDeduction deduction;
        // A share of Price in whole units, with an exact half going to the even one: 12 % is
        // 120,003.6 and gives 120,004, 22 % is 220,006.6 and gives 220,007. It is above 0 only for
        // a human seller whose deduction is not waived.
        int64_t keptBack;
    };
    const Case cases[] = {
        {true, -5, SaleDeduction::KeepBack, 0},         // contract already over
        {true, 0, SaleDeduction::KeepBack, 0},          // ends today: not after today
        {true, 0.4, SaleDeduction::KeepBack, 120'004},  // rounds to 0 days: 12 %
        {true, 30, SaleDeduction::KeepBack, 120'004},
        {true, 31, SaleDeduction::KeepBack, 150'004},   // 150,004.5 to even
        {true, 45, SaleDeduction::KeepBack, 150'004},
        {true, 60, SaleDeduction::KeepBack, 150'004},
        {true, 61, SaleDeduction::KeepBack, 200'006},
        {true, 90, SaleDeduction::KeepBack, 200'006},
        {true, 91, SaleDeduction::KeepBack, 220'007},
        {true, 180, SaleDeduction::KeepBack, 220'007},
        {true, 181, SaleDeduction::KeepBack, 250'008},  // 250,007.5 to even
        {true, 360, SaleDeduction::KeepBack, 250'008},
        {true, 361, SaleDeduction::KeepBack, 300'009},
        {true, 1'000'000, SaleDeduction::KeepBack, 300'009},
        {true, 1'000'001, SaleDeduction::KeepBack, 0},
        {true, 45, SaleDeduction::Waived, 0},
        {true, 361, SaleDeduction::Waived, 0},
        {false, 45, SaleDeduction::KeepBack, 0},
        {false, 361, SaleDeduction::KeepBack, 0},
        {false, 45, SaleDeduction::Waived, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "human " << c.humanSeller << ", " << c.daysLeft << " days, waived "
                                        << (c.deduction == SaleDeduction::Waived));
        // Built anew for each case, because a sale moves cash, squads and contract, and the log is
        // expected to hold exactly one row.
        BuildMarketWorld(2);
        if (c.humanSeller) MakeHuman(Seller);
        const int player = 3;  // a centre-back of the seller
        ASSERT_EQ(PlayerAt(player).Team, Seller);
        PlayerAt(player).ContractEnd = WorldDate + c.daysLeft;
        // These marks are set so that the zeros found after the sale prove a reset. A LoanStatus
        // of 1 does not by itself stop a sale; a player who is really lent is refused in the test
        // of refusals.
        PlayerAt(player).ShirtNumber = 7;
        PlayerAt(player).ForSale = 1;
        PlayerAt(player).LoanStatus = 1;
        PlayerAt(player).MarketValue = UnitsToCurrency(900'000);
        // The old figures must be copied before the call, since the sale changes the club and
        // finance rows in place.
        const int64_t sellerCash = CashUnits(Seller), buyerCash = CashUnits(Buyer);
        const int sellerSquad = Club(Seller).SquadSize, buyerSquad = Club(Buyer).SquadSize;
        const int sellerBacks = Club(Seller).PositionCounts[2], buyerBacks = Club(Buyer).PositionCounts[2];
        const int64_t salary = CurrencyToUnits(PlayerAt(player).Salary);
        const int32_t sellerBill = Finances[Seller].WageBill, buyerBill = Finances[Buyer].WageBill;

        ASSERT_TRUE(TransferPlayer(player, Buyer, Price, c.deduction));

        // What the seller gains and what is kept back add up to the price, while the buyer pays
        // all of it. With 31 days left the seller gains 850,026 and 150,004 is kept back.
        EXPECT_EQ(CashUnits(Seller) - sellerCash + c.keptBack, Price);
        EXPECT_EQ(buyerCash - CashUnits(Buyer), Price);
        // The income is booked at the full price and the deduction in a sum of its own, so the net
        // has to be worked out from both.
        EXPECT_EQ(Finances[Seller].TransferIncome, Price);
        EXPECT_EQ(Finances[Seller].SaleDeductions, c.keptBack);
        EXPECT_EQ(Finances[Buyer].TransferSpending, Price);
        EXPECT_EQ(Finances[Seller].WageBill, sellerBill - salary);
        EXPECT_EQ(Finances[Buyer].WageBill, buyerBill + salary);
        // The bills are moved by one salary, and they must still agree with the sum over the squad
        // afterwards.
        EXPECT_EQ(Finances[Seller].WageBill, SalarySum(Seller));
        EXPECT_EQ(Finances[Buyer].WageBill, SalarySum(Buyer));
        EXPECT_EQ(Club(Seller).SquadSize, sellerSquad - 1);
        EXPECT_EQ(Club(Buyer).SquadSize, buyerSquad + 1);
        EXPECT_EQ(Club(Seller).PositionCounts[2], sellerBacks - 1);
        EXPECT_EQ(Club(Buyer).PositionCounts[2], buyerBacks + 1);
        ASSERT_EQ(Transfers.size(), 1u);
        EXPECT_EQ(Transfers[0].Player, player);
        EXPECT_EQ(Transfers[0].FromTeam, Seller);
        EXPECT_EQ(Transfers[0].ToTeam, Buyer);
        EXPECT_EQ(Transfers[0].Price, Price);
        EXPECT_EQ(Transfers[0].Date, WorldDate);
        const TPlayer &p = PlayerAt(player);
        EXPECT_EQ(p.Team, Buyer);
        // The new term is 168 days from the day of the sale, whatever was left of the old one: the
        // contract that ended five days ago gets the same as the one with 1,000,001 days to run.
        EXPECT_EQ(p.ContractEnd, WorldDate + 24 * 7);
        EXPECT_EQ(p.ShirtNumber, 0);
        EXPECT_EQ(p.LoanStatus, 0);
        EXPECT_EQ(p.ForSale, 0);
        EXPECT_EQ(p.AskingPrice, p.MarketValue);
        EXPECT_EQ(p.Morale, 3);
        EXPECT_EQ(p.NewArrival, 0);  // the buyer is not human
    }
}

TEST(TransferPlayer, ShorterContractInDivisionsOfTenAndNewArrivalBetweenHumans) {
    BuildMarketWorld(2);
    // With this league format the new contract runs 10 weeks, 70 days, in place of the 24 weeks
    // seen in the test above.
    GameState.LeagueFormat = 4;
    MakeHuman(Seller);
    MakeHuman(Buyer);
    // Set beforehand so that the 0 after the sale shows that the notice belongs to the old
    // contract and is dropped with it.
    PlayerAt(2).ContractNotice = 2;
    ASSERT_TRUE(TransferPlayer(2, Buyer, 10));
    EXPECT_EQ(PlayerAt(2).ContractEnd, WorldDate + 10 * 7);
    EXPECT_EQ(PlayerAt(2).ContractNotice, 0);
    EXPECT_EQ(PlayerAt(2).NewArrival, 1);
}

TEST(TransferPlayer, RefusedSalesChangeNothing) {
    BuildMarketWorld(3);
    const int national = AddNationalTeam(WorldCountry, 10);
    const int free = AddMarketPlayer(0, 3, 0, 0);
    PlayerAt(free).Team = -1;
    const int away = AddMarketPlayer(0, 3, 0, 0);
    PlayerAt(away).Team = national;
    const int lent = AddMarketPlayer(0, 3, 0, 0);
    ASSERT_TRUE(LendPlayer(lent, 2));
    Transfers.clear();
    struct Case {
        const char *what;
        int player, buyer;
        int64_t price;
    };
    // Each row has one thing wrong and is otherwise a sale that could go through, so a refusal can
    // be put down to that one check. Index 0 counts as no player.
    const Case cases[] = {
        {"player 0", 0, 1, 10},
        {"past the table", static_cast<int>(Players.size()), 1, 10},
        {"a free player", free, 1, 10},
        {"a national team as seller", away, 1, 10},
        {"no buyer", 1, -1, 10},
        {"a national team as buyer", 1, national, 10},
        {"a buyer past the clubs", 1, national + 1, 10},
        {"the seller itself", 1, 0, 10},
        {"a negative price", 1, 1, -1},
        {"a player on loan", lent, 1, 10},
    };
    // Taken once, before the first case: a refusal that left a trace would fail its own comparison
    // and those of the cases after it.
    const std::string before = MarketTablesBytes();
    for (const Case &c : cases) {
        EXPECT_FALSE(TransferPlayer(c.player, c.buyer, c.price)) << c.what;
        EXPECT_EQ(MarketTablesBytes(), before) << c.what;
    }
}

TEST(TransferPlayer, StarNewsGoesToTheCurrentClubForAGreatBuyer) {
    struct Case {
        int buyerLevel, currentClub;
        bool star, news;
    };
    // All conditions must hold together: the player is a star, the buyer's level is at least 23
    // (22 is not enough), and a club other than the buyer has its turn. That club gets the mail
    // even though it takes no part in the sale.
    const Case cases[] = {
        {23, 2, true, true}, {22, 2, true, false}, {25, 1, true, false},  // the buyer is the current club
        {25, 2, false, false}, {25, -1, true, false},                     // nobody's turn
    };
    for (const Case &c : cases) {
        BuildMarketWorld(3);
        Club(Buyer).Level = c.buyerLevel;
        GameState.CurrentClub = c.currentClub;
        PlayerAt(1).Star = c.star ? 1 : 0;
        ASSERT_TRUE(TransferPlayer(1, Buyer, 10));
        ASSERT_EQ(Mails.size(), c.news ? 1u : 0u) << c.buyerLevel << " " << c.currentClub;
        if (c.news) {
            EXPECT_EQ(Mails[0].Team, 2);
            EXPECT_EQ(Mails[0].Subject, 8);
            // The first parameter carries the player, the second the club that bought him.
            EXPECT_EQ(Mails[0].Param1, 1);
            EXPECT_EQ(Mails[0].Param2, Buyer);
        }
    }
}

TEST(TransferPlayer, AHumanClubsFourthStarMayUpsetTheSquad) {
    struct Case {
        int starsBefore, draw;
        bool upset;
    };
    // The draw is made only with more than three stars; above 20 upsets.
    const Case cases[] = {{2, -1, false}, {3, 21, true}, {3, 20, false}, {5, 99, true}};
    // The arriving star is counted: two before him make three and no draw, three before him make
    // four and a draw. 20 still passes and 21 upsets.
    for (const Case &c : cases) {
        BuildMarketWorld(2);
        MakeHuman(Buyer);
        Club(Buyer).Morale = 2;
        for (int k = 0; k < c.starsBefore; ++k) PlayerAt(AddMarketPlayer(Buyer, 3, 0, 0)).Star = 1;
        PlayerAt(1).Star = 1;
        // The first number answers the draw for the upset; a further draw would get 0, and nothing
        // here checks that it is used.
        ScriptedRandom script(c.draw >= 0 ? std::initializer_list<int32_t>{c.draw, 0} : std::initializer_list<int32_t>{});
        ASSERT_TRUE(TransferPlayer(1, Buyer, 10));
        // With too few stars the draw must not be made at all, rather than made and ignored, since
        // an extra draw would shift the random numbers that follow.
        EXPECT_EQ(script.Asked().empty(), c.draw < 0);
        EXPECT_EQ(Club(Buyer).Morale, c.upset ? 1 : 2) << c.starsBefore << " " << c.draw;
        ASSERT_EQ(Mails.size(), c.upset ? 1u : 0u);
        if (c.upset) {
            EXPECT_EQ(Mails[0].Subject, 9);
        }
    }
    // Morale never falls below 1.
    BuildMarketWorld(2);
    MakeHuman(Buyer);
    Club(Buyer).Morale = 1;
    for (int k = 0; k < 3; ++k) PlayerAt(AddMarketPlayer(Buyer, 3, 0, 0)).Star = 1;
    PlayerAt(1).Star = 1;
    // Four stars and a 99 would take one point of morale, as in the last case above, so only the
    // lower limit keeps it at 1.
    ScriptedRandom script({99, 0});
    ASSERT_TRUE(TransferPlayer(1, Buyer, 10));
    EXPECT_EQ(Club(Buyer).Morale, 1);
}

TEST(TransferPlayer, TheSellerReplacesADepartedSetPieceTakerAndDesignatedPlayer) {
    // Three players a club: the seller has 1, 2 and 3, so the replacements can be followed by
    // hand.
    BuildMarketWorld(2, 3);
    PlayerAt(1).LineupStatus = 1;
    PlayerAt(2).LineupStatus = 1;
    Club(Seller).SetPieceTaker = 1;
    Club(Seller).DesignatedPlayer = 1;
    ASSERT_TRUE(TransferPlayer(1, Buyer, 10));
    EXPECT_EQ(Club(Seller).SetPieceTaker, 2);
    EXPECT_EQ(Club(Seller).DesignatedPlayer, 2);
    // With no regular starter left the taker's post is empty rather than a player of another club.
    Club(Seller).SetPieceTaker = 2;
    // Player 3 is now the seller's last man and no starter. The two posts differ here: the taker
    // must be a regular starter, so that post falls to 0, while the designated player may be
    // anyone left in the squad and becomes 3.
    PlayerAt(3).LineupStatus = 0;
    ASSERT_TRUE(TransferPlayer(2, Buyer, 10));
    EXPECT_EQ(Club(Seller).SetPieceTaker, 0);
    EXPECT_EQ(Club(Seller).DesignatedPlayer, 3);
}

TEST(TransferPlayer, SaleDeductionShareByDaysLeft) {
    struct Case {
        int64_t days;
        int32_t percent;
    };
    // The upper end of each band belongs to it: 30 days still cost 12 % and 31 cost 15 %. Day 0
    // gives 12 here, because the function sees only rounded days; that a contract ending today
    // costs nothing is settled by TransferPlayer from the dates.
    for (const Case c : {Case{0, 12}, Case{30, 12}, Case{31, 15}, Case{60, 15}, Case{61, 20}, Case{90, 20},
                         Case{91, 22}, Case{180, 22}, Case{181, 25}, Case{360, 25}, Case{361, 30},
                         Case{1'000'000, 30}, Case{1'000'001, 0}})
        EXPECT_EQ(SaleDeductionPercent(c.days), c.percent) << c.days;
}
