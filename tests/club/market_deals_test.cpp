// The human coach's deals on the club and bid screens: what each one pays and books, the bid rule
// of a computer seller, the division gaps of both league formats, loans and a human seller's no.
#include <gtest/gtest.h>

#include <memory>

#include "club/bid_acceptance.h"
#include "club/division_gap.h"
#include "club/loans.h"
#include "club/market_deals.h"
#include "club/market_prompts.h"
#include "club/squad_totals.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
constexpr int User = 0, Seller = 1, Other = 2;
constexpr int TopCountry = 97;

// A coach who answers the salary demand and another coach's bid as the test says, and counts them.
class ScriptedMarket : public AutomaticMarketPrompts {
public:
    bool acceptDemand = true, acceptAsSeller = true;
    int demands = 0, sellerQuestions = 0;
    SalaryDemandPrompt lastDemand;
    bool AcceptSalaryDemand(const SalaryDemandPrompt &demand) override {
        ++demands;
        lastDemand = demand;
        return acceptDemand;
    }
    bool AcceptBidAsSeller(const SellerBidPrompt &) override {
        ++sellerQuestions;
        return acceptAsSeller;
    }
};

class MarketDeals : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = InstallMarketPort(market);
        Rebuild();
    }
    // Twelve players each: three keepers and full-backs, two of every other group, and room in
    // every squad for a match; the coach's answers back to yes, none counted.
    void Rebuild() {
        BuildMarketWorld(3, 12);
        MakeHuman(User);
        *market = ScriptedMarket();
    }
    void TearDown() override { InstallMarketPort(previous_); }

    // A player of the seller's, listed at an asking price.
    int Listed(int group, int64_t asking, int club = Seller) {
        const int p = AddMarketPlayer(club, group, 0, UnitsToCurrency(200'000));
        PlayerAt(p).ForSale = 1;
        PlayerAt(p).AskingPrice = UnitsToCurrency(asking);
        Recount();
        return p;
    }
    void Recount() {
        for (int club : {User, Seller, Other}) {
            RecountSquad(club);
            RecomputeWageBill(club);
        }
    }
    void Divisions(int format, int seller, int user, int level = 10) {
        GameState.LeagueFormat = format;
        Club(Seller).Division = seller;
        Club(User).Division = user;
        Club(Seller).Level = level;
    }

    std::shared_ptr<ScriptedMarket> market = std::make_shared<ScriptedMarket>();

private:
    std::shared_ptr<MarketPrompts> previous_;
};

int64_t CashUnits(int team) { return CurrencyToUnits(Club(team).Cash); }
}  // namespace

// Whatever moves money reports what it paid, the cash and the season's transfer sums move by that
// much on both sides, and no purchase leaves the buyer below zero.
TEST_F(MarketDeals, EveryDealPaysWhatItReportsAndNeverBelowZero) {
    enum Deal { Buy, Bid, BuyWithDemand, BidWithDemand, Borrow };
    struct Case {
        const char *name;
        Deal deal;
        int64_t userCash;
        bool done;
        int64_t paid;
    };
    const Case cases[] = {
        {"buy at the asking price", Buy, 5'000'000, true, 300'000},
        {"buy with exactly the cash", Buy, 300'000, true, 300'000},
        {"buy one unit short", Buy, 299'999, false, 0},
        {"bid at twice the value", Bid, 5'000'000, true, 400'000},
        {"bid with exactly the cash", Bid, 400'000, true, 400'000},
        {"bid one unit short", Bid, 399'999, false, 0},
        {"buy, salary demand accepted", BuyWithDemand, 5'000'000, true, 300'000},
        {"bid, salary demand accepted", BidWithDemand, 5'000'000, true, 400'000},
        {"borrow", Borrow, 0, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        const bool demand = c.deal == BuyWithDemand || c.deal == BidWithDemand;
        if (demand) {
            Club(Seller).Country = TopCountry;
            Divisions(2, 1, 2, 10);  // a twenty-club first division to the second: three times the salary
        }
        const int player = Listed(4, 300'000);
        if (c.deal == Bid || c.deal == BidWithDemand) PlayerAt(player).ForSale = 0;
        if (c.deal == Borrow) PlayerAt(player).LoanStatus = 1;
        Club(User).Cash = UnitsToCurrency(c.userCash);
        const int64_t userCash = CashUnits(User), sellerCash = CashUnits(Seller);
        const int32_t spent = Finances[User].TransferSpending, earned = Finances[Seller].TransferIncome;
        const Currency salary = PlayerAt(player).Salary;
        const std::string before = MarketTablesBytes();

        DealResult deal;
        switch (c.deal) {
        case Buy:
        case BuyWithDemand: deal = BuyAtAskingPrice(player, User); break;
        case Bid:
        case BidWithDemand: deal = BidForPlayer(player, User, 400'000); break;
        case Borrow: deal = BorrowPlayer(player, User); break;
        }

        EXPECT_EQ(deal.Result.Done, c.done);
        EXPECT_EQ(deal.Paid, c.paid);
        EXPECT_EQ(userCash - CashUnits(User), deal.Paid);
        EXPECT_EQ(CashUnits(Seller) - sellerCash, deal.Paid);
        EXPECT_EQ(Finances[User].TransferSpending - spent, deal.Paid);
        EXPECT_EQ(Finances[Seller].TransferIncome - earned, deal.Paid);
        EXPECT_GE(CashUnits(User), 0);
        if (!c.done) {
            EXPECT_EQ(MarketTablesBytes(), before);
            continue;
        }
        EXPECT_EQ(PlayerAt(player).Team, User);
        EXPECT_EQ(market->demands, demand ? 1 : 0);
        EXPECT_EQ(PlayerAt(player).Salary, demand ? salary * 3 : salary);
        EXPECT_EQ(Finances[User].WageBill, SalarySum(User));
        EXPECT_EQ(Finances[Seller].WageBill, SalarySum(Seller));
    }
}

TEST_F(MarketDeals, ADeclinedSalaryDemandAndAHumanSellersNoMoveNothing) {
    Club(Seller).Country = TopCountry;
    Divisions(2, 1, 2, 10);
    const int player = Listed(4, 300'000);
    market->acceptDemand = false;
    std::string before = MarketTablesBytes();
    EXPECT_FALSE(BuyAtAskingPrice(player, User).Result.Done);
    EXPECT_EQ(market->demands, 1);
    EXPECT_EQ(market->lastDemand.Multiple, 3);
    EXPECT_EQ(market->lastDemand.Salary, PlayerAt(player).Salary * 3);
    EXPECT_EQ(MarketTablesBytes(), before);

    // The other coach at the machine refuses: nothing is shown and nothing moves, whatever the bid.
    MakeHuman(Seller);
    market->acceptAsSeller = false;
    before = MarketTablesBytes();
    const DealResult refused = BidForPlayer(player, User, 4'000'000);
    EXPECT_FALSE(refused.Result.Done);
    EXPECT_TRUE(DealMessage(refused).empty());
    EXPECT_EQ(market->sellerQuestions, 1);
    EXPECT_EQ(MarketTablesBytes(), before);

    // When he accepts, no value rule, division gap or replacement applies: a bid of 1 unit buys.
    market->acceptAsSeller = true;
    const DealResult sold = BidForPlayer(player, User, 1);
    EXPECT_TRUE(sold.Result.Done);
    EXPECT_EQ(market->demands, 1);
    EXPECT_EQ(PlayerAt(player).Team, User);
}

// b = v x f reaches the factor and one fixed-point unit below does not, for every group and count;
// a seller left without a player of the group buys one back, once.
TEST_F(MarketDeals, TheBidRuleOverGroupAndCountAndTheReplacementBoughtOnce) {
    const int32_t expected[5][5] = {{25, 20, 15, 15, 15},
                                    {22, 20, 20, 12, 12},
                                    {22, 20, 20, 12, 12},
                                    {22, 22, 12, 20, 12},
                                    {22, 20, 13, 13, 13}};
    const Currency value = UnitsToCurrency(100'000) + 70;  // v x f is not a whole unit
    for (int group = 0; group < 5; ++group) {
        for (int count = 1; count <= 5; ++count) {
            SCOPED_TRACE(testing::Message() << "group " << group << ", " << count << " of them");
            BuildMarketWorld(3, 0);
            MakeHuman(User);
            int player = 0;
            for (int k = 0; k < count; ++k) player = AddMarketPlayer(Seller, group, 0, value);
            // Another club's player of the group the seller may buy back.
            AddMarketPlayer(Other, group, 0, UnitsToCurrency(1'000));
            for (int club : {User, Seller, Other}) RecountSquad(club);
            EXPECT_EQ(BidFactorTenths(group, count), expected[group][count - 1]);
            const Currency reach = value * expected[group][count - 1] / 10;
            ASSERT_EQ(reach * 10, value * expected[group][count - 1]) << "the bid must be exact";
            EXPECT_FALSE(IsBidAccepted(player, reach - 1).Accepted);
            const BidAnswer answer = IsBidAccepted(player, reach);
            EXPECT_TRUE(answer.Accepted);
            EXPECT_EQ(answer.ReplacementGroup, count == 1 ? group : -1);
        }
    }
    // Through the bid: the club that loses its only forward buys exactly one.
    BuildMarketWorld(3, 0);
    MakeHuman(User);
    const int forward = AddMarketPlayer(Seller, 4, 0, UnitsToCurrency(100'000));
    AddMarketPlayer(Other, 4, 0, UnitsToCurrency(1'000));
    AddMarketPlayer(Other, 4, 0, UnitsToCurrency(1'000));
    for (int club : {User, Seller, Other}) RecountSquad(club);
    ASSERT_TRUE(BidForPlayer(forward, User, 220'000).Result.Done);
    EXPECT_EQ(CountTeamPlayers(Seller, 4), 1);
    EXPECT_EQ(CountTeamPlayers(Other, 4), 1);
    ASSERT_EQ(Transfers.size(), 2u);
    EXPECT_EQ(Transfers[1].ToTeam, Seller);
}

TEST_F(MarketDeals, AListedPlayerGoesForHisValueAndARefusedBidSaysSo) {
    const int player = Listed(3, 500'000);
    PlayerAt(player).MarketValue = UnitsToCurrency(200'000);
    EXPECT_TRUE(IsBidAccepted(player, UnitsToCurrency(200'000)).Accepted);
    PlayerAt(player).ForSale = 0;
    const std::string before = MarketTablesBytes();
    const DealResult refused = BidForPlayer(player, User, 200'000);
    EXPECT_FALSE(refused.Result.Done);
    EXPECT_EQ(refused.Result.Text, 561);
    EXPECT_EQ(MarketTablesBytes(), before);
}

// The purchase at the asking price asks a multiple of the salary and never refuses; a bid refuses
// where the seller's level is at its limit and the player is not listed.
TEST_F(MarketDeals, DivisionGapsOfTheClubScreenAndOfBidsInBothFormats) {
    struct Case {
        int format, seller, user, strength, level;
        bool listed;
        int clubScreen;  // salary multiple
        int bid;         // salary multiple, 0 refused
    };
    const Case cases[] = {
        {2, 1, 1, 50, 10, false, 1, 1},   // same division
        {2, 2, 1, 50, 10, false, 1, 1},   // a move up
        {2, 1, 2, 50, 19, false, 3, 3},
        {2, 1, 4, 50, 19, false, 3, 3},
        {2, 1, 2, 50, 20, false, 3, 0},   // level 20 is not below the limit
        {2, 1, 2, 50, 20, true, 3, 3},    // listed: let go all the same
        {2, 2, 3, 50, 30, false, 1, 1},   // twenty-club lower divisions have no gap
        {1, 1, 2, 51, 10, false, 5, 4},
        {1, 1, 2, 50, 10, false, 4, 3},
        {1, 1, 2, 50, 20, false, 4, 0},
        {1, 1, 3, 41, 10, false, 8, 5},
        {1, 1, 3, 40, 10, false, 5, 3},
        {1, 1, 4, 41, 10, false, 8, 0},   // from the first to the fourth: always refused
        {1, 1, 4, 41, 10, true, 8, 0},    // even listed
        {1, 2, 3, 50, 19, false, 2, 2},
        {1, 2, 3, 50, 20, false, 2, 0},
        {1, 2, 4, 50, 17, false, 2, 3},
        {1, 2, 4, 50, 18, false, 2, 0},
        {1, 2, 4, 50, 18, true, 2, 3},
        {1, 3, 4, 50, 30, false, 1, 1},
        {1, 0, 2, 50, 30, false, 1, 1},   // a club without a division
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", " << c.seller << " to " << c.user << ", strength "
                                        << c.strength << ", level " << c.level << (c.listed ? ", listed" : ""));
        Divisions(c.format, c.seller, c.user, c.level);
        const int player = Listed(2, 100'000);
        PlayerAt(player).Strength = c.strength;
        PlayerAt(player).ForSale = c.listed;
        EXPECT_EQ(ClubScreenSalaryMultiple(player, User), c.clubScreen);
        const BidGap gap = BidDivisionGap(player, User);
        EXPECT_EQ(gap.Refused, c.bid == 0);
        if (c.bid) {
            EXPECT_EQ(gap.SalaryMultiple, c.bid);
        }
    }
    // A refusal names the player; nothing moves.
    Divisions(1, 1, 4);
    const int player = Listed(2, 100'000);
    PlayerAt(player).Name = "SILVA";
    const std::string before = MarketTablesBytes();
    const DealResult refused = BidForPlayer(player, User, 1'000'000);
    EXPECT_EQ(refused.Result.Text, 560);
    EXPECT_EQ(DealMessage(refused).substr(0, 6), u"SILVA ");
    EXPECT_EQ(MarketTablesBytes(), before);
    // The purchase at the asking price outside the top-league countries pays the price alone.
    EXPECT_TRUE(BuyAtAskingPrice(player, User).Result.Done);
    EXPECT_EQ(market->demands, 0);
}

TEST_F(MarketDeals, LoansByDivisionsAndLevelWithinTwoAtTheBorrower) {
    struct Case {
        int format, seller, user, level;
        bool accepted;
    };
    const Case cases[] = {
        {2, 1, 2, 20, true},  {2, 1, 2, 21, false}, {2, 1, 4, 21, false}, {2, 2, 3, 40, true},
        {2, 2, 1, 40, true},  {1, 1, 2, 19, true},  {1, 1, 2, 20, false}, {1, 1, 3, 20, true},
        {1, 1, 3, 21, false}, {1, 1, 4, 1, false},  {1, 2, 3, 20, true},  {1, 2, 3, 21, false},
        {1, 2, 4, 18, true},  {1, 2, 4, 19, false}, {1, 3, 4, 40, true},  {1, 1, 1, 40, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", " << c.seller << " to " << c.user << ", level "
                                        << c.level);
        Divisions(c.format, c.seller, c.user, c.level);
        const int player = Listed(1, 100'000);
        EXPECT_EQ(IsLoanAccepted(player, User), c.accepted);
    }
    // Refused: the player's name and the reason, nothing moves.
    Divisions(2, 1, 2, 21);
    const int refusedPlayer = Listed(1, 100'000);
    PlayerAt(refusedPlayer).LoanStatus = 1;
    std::string before = MarketTablesBytes();
    const DealResult refused = BorrowPlayer(refusedPlayer, User);
    EXPECT_EQ(refused.Result.Text, 309);
    EXPECT_TRUE(refused.NamesPlayer);
    EXPECT_EQ(MarketTablesBytes(), before);

    Divisions(2, 1, 1, 10);
    for (int k = 0; k < 3; ++k) {
        const int player = Listed(1, 100'000);
        PlayerAt(player).LoanStatus = 1;
        before = MarketTablesBytes();
        const DealResult loan = BorrowPlayer(player, User);
        EXPECT_EQ(loan.Result.Done, k < 2) << k;
        if (k == 2) {
            EXPECT_EQ(loan.Result.Text, 316);
            EXPECT_EQ(MarketTablesBytes(), before);
        }
    }
    EXPECT_EQ(CountPlayersOnLoanAt(User), 2);
}

TEST_F(MarketDeals, TheClubScreenButtonsFollowTheCommandsRules) {
    const int player = Listed(3, 300'000);
    PlayerAt(player).LoanStatus = 1;
    ClubScreenButtons on = ClubScreenButtonsFor(player, User);
    EXPECT_TRUE(on.Buy && on.Bid && on.Loan);

    const int own = Listed(3, 300'000, User);  // the user's own club: nothing to buy
    const ClubScreenButtons mine = ClubScreenButtonsFor(own, User);
    EXPECT_FALSE(mine.Buy || mine.Bid || mine.Loan);

    Club(User).Cash = UnitsToCurrency(299'999);  // the asking price above the cash: no buy, a bid
    on = ClubScreenButtonsFor(player, User);
    EXPECT_FALSE(on.Buy);
    EXPECT_TRUE(on.Bid && on.Loan);
    EXPECT_FALSE(CanBid(User, 300'000));
    EXPECT_TRUE(CanBid(User, 299'999));
    EXPECT_FALSE(CanBid(User, 0));
    Club(User).Cash = UnitsToCurrency(5'000'000);

    PlayerAt(player).LoanStatus = 2;  // borrowed by the club shown
    on = ClubScreenButtonsFor(player, User);
    EXPECT_FALSE(on.Buy || on.Bid || on.Loan);
    PlayerAt(player).LoanStatus = 0;

    // The seller's last goalkeeper is not sold.
    const int keeper = Listed(0, 300'000, Other);
    EXPECT_TRUE(ClubScreenButtonsFor(keeper, User).Buy);
    for (int p = 1; p < static_cast<int>(Players.size()); ++p)
        if (p != keeper && PlayerAt(p).Team == Other && PlayerAt(p).Position == 0) PlayerAt(p).Team = -1;
    Recount();
    EXPECT_FALSE(ClubScreenButtonsFor(keeper, User).Buy);
    EXPECT_FALSE(BuyAtAskingPrice(keeper, User).Result.Done);

    // A full squad: 28 players leave no room for any deal.
    while (Club(User).SquadSize < FullSquadForDeals) {
        AddMarketPlayer(User, 3, 0, UnitsToCurrency(1'000));
        Recount();
    }
    on = ClubScreenButtonsFor(player, User);
    EXPECT_FALSE(on.Buy || on.Bid || on.Loan);
}
