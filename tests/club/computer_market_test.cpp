// The computer clubs' own market: a replacement bought after a sale, trades between computer
// clubs, and the surplus players they list.
#include <gtest/gtest.h>

#include <functional>

#include "club/computer_market.h"
#include "club/squad_totals.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/scripted_random.h"
#include "support/season_world.h"

namespace {
constexpr int Buyer = 0;

// The market functions rely on stored squad counts, so a test that moves players by hand must
// recount before it calls them.
void RecountAll() {
    for (int team = 0; team < static_cast<int>(Teams.size()); ++team) RecountSquad(team);
}
}  // namespace

TEST(ComputerMarket, AReplacementComesFromAnotherComputerClubNearHisStrengthAndPrice) {
    struct Case {
        const char *what;
        std::function<void(int candidate)> twist;
        bool bought;
    };
    // The call below asks for group 1, strength 50 and a limit of 100,000. Strength 60 is the top
    // of the window, and inside it a price of 100,001 still passes. At 61 the price decides:
    // 300,000, three times the limit, is bought and 300,001 is not.
    const Case cases[] = {
        {"a fitting player", [](int) {}, true},
        {"of the buyer", [](int p) { PlayerAt(p).Team = Buyer; }, false},
        {"of a human club", [](int) { MakeHuman(2); }, false},
        {"on loan at his club", [](int p) { PlayerAt(p).LoanStatus = 2; }, false},
        {"offered for loan", [](int p) { PlayerAt(p).LoanStatus = 1; }, true},
        {"his club's last of the group", [](int p) { PlayerAt(p + 1).Position = 3; }, false},
        {"of a national team", [](int p) { PlayerAt(p).Team = AddNationalTeam(WorldCountry, 10); }, false},
        {"at the top of the window", [](int p) { PlayerAt(p).Strength = 60; }, true},
        {"past the window, within three times the limit",
         [](int p) { PlayerAt(p).Strength = 61, PlayerAt(p).MarketValue = UnitsToCurrency(300'000); }, true},
        {"past the window and three times the limit",
         [](int p) { PlayerAt(p).Strength = 61, PlayerAt(p).MarketValue = UnitsToCurrency(300'001); }, false},
        {"within the window but above the limit", [](int p) { PlayerAt(p).MarketValue = UnitsToCurrency(100'001); }, true},
    };
    for (const Case &c : cases) {
        BuildClubWorld(3);
        // Club 2 has two full-backs: it can spare one. Club 1 has only a goalkeeper pair.
        const int candidate = AddMarketPlayer(2, 1, 0, UnitsToCurrency(100'000));
        AddMarketPlayer(2, 1, 0, UnitsToCurrency(900'000));
        // The second full-back only makes the candidate expendable: strength 90 and a price of
        // 900,000 fail both the window and the tripled limit, so he is not bought himself.
        PlayerAt(candidate + 1).Strength = 90;
        for (int k = 0; k < 2; ++k) AddMarketPlayer(1, 0, 0, UnitsToCurrency(10));
        // The twist comes before the recount because it may change a player's club or position,
        // which the counts depend on.
        c.twist(candidate);
        RecountAll();
        const int bought = BuyPlayerForPosition(Buyer, 1, 50, 100'000);
        EXPECT_EQ(bought, c.bought ? candidate : -1) << c.what;
        if (c.bought) {
            EXPECT_EQ(PlayerAt(candidate).Team, Buyer) << c.what;
        }
    }
}

TEST(ComputerMarket, NeverTakesAGoalkeeperFromAClubWithTwo) {
    BuildClubWorld(3);
    for (int k = 0; k < 2; ++k) AddMarketPlayer(1, 0, 0, UnitsToCurrency(10));
    for (int k = 0; k < 3; ++k) AddMarketPlayer(2, 0, 0, UnitsToCurrency(10));
    RecountAll();
    SeedRandom(5);
    const int bought = BuyPlayerForPosition(Buyer, 0, 50, 100);
    ASSERT_GT(bought, 0);
    EXPECT_EQ(Club(1).SquadSize, 2);
    EXPECT_EQ(Club(2).SquadSize, 2);
    // The first purchase took club 2 from three goalkeepers to two, so now both sellers sit at the
    // minimum and nothing can be bought.
    EXPECT_EQ(BuyPlayerForPosition(Buyer, 0, 50, 100), -1);
}

TEST(ComputerMarket, TradesGoBetweenComputerClubsOfLevelAndZone) {
    constexpr int European = 97, Elsewhere = 11, Seller = 0, HomeBuyer = 1, ForeignBuyer = 3;
    struct Case {
        const char *what;
        std::function<void()> twist;
        int buyer;  // -1: no trade
    };
    // The seller's level is 10, and a buyer may lie between one below and three above, so 9 and 13
    // trade while 8 and 14 do not. Squad size counts too: 22 available players bar a buyer and 16
    // bar a seller.
    const Case cases[] = {
        {"a European buyer of the league", [] {}, HomeBuyer},
        {"a buyer whose level is 4 above", [] { Club(HomeBuyer).Level = 14; }, -1},
        {"a buyer whose level is 3 above", [] { Club(HomeBuyer).Level = 13; }, HomeBuyer},
        {"a buyer whose level is 1 below", [] { Club(HomeBuyer).Level = 9; }, HomeBuyer},
        {"a buyer whose level is 2 below", [] { Club(HomeBuyer).Level = 8; }, -1},
        {"a human buyer", [] { MakeHuman(HomeBuyer); }, -1},
        {"a buyer without a division", [] { Club(HomeBuyer).Division = 0; }, -1},
        {"a buyer with 22 available", [] { Club(HomeBuyer).AvailablePlayers = 22; }, -1},
        {"a human seller", [] { MakeHuman(Seller); }, -1},
        {"a seller with 16 available", [] { Club(Seller).AvailablePlayers = 16; }, -1},
        {"a buyer outside Europe", [] { Club(HomeBuyer).Level = 1, Club(ForeignBuyer).Level = 10; }, -1},
        {"a buyer of the player's own country",
         [] {
             // Lowering the home club to level 1 leaves the foreign club as the sole buyer of
             // fitting level. It gets a player only because his nationality is its own country;
             // the case before, without that change, ends with no trade.
             Club(HomeBuyer).Level = 1, Club(ForeignBuyer).Level = 10;
             for (auto &p : Players) p.Nationality = Elsewhere;
         },
         ForeignBuyer},
    };
    for (const Case &c : cases) {
        BuildClubWorld(3);
        GameState.ForeignClubCount = 1;
        Leagues[0].Country = European;
        Leagues[0].ClubCount = 3;
        for (int team = 0; team < 3; ++team) Club(team).Country = European;
        TTeam foreign{};
        foreign.Country = Elsewhere;
        foreign.Division = 1;
        foreign.Level = 1;
        // Becomes row 3, which ForeignBuyer names, and the Finances row added next keeps both
        // tables on the same index. Level 1 keeps this club out of the other cases.
        Teams.push_back(foreign);
        Finances.push_back(TFinance{});
        for (int k = 0; k < 20; ++k) AddMarketPlayer(Seller, k % 5, 0, UnitsToCurrency(50'000));
        RecountAll();
        Club(2).Level = 1;  // neither seller nor buyer
        // Here the twist follows the recount, since some cases set AvailablePlayers directly and a
        // recount would replace the number.
        c.twist();
        SeedRandom(3);
        const bool traded = MakeAiTransfer(European);
        EXPECT_EQ(traded, c.buyer >= 0) << c.what;
        if (!traded) {
            EXPECT_TRUE(Transfers.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(Transfers.size(), 1u) << c.what;
        EXPECT_EQ(Transfers[0].FromTeam, Seller) << c.what;
        EXPECT_EQ(Transfers[0].ToTeam, c.buyer) << c.what;
        EXPECT_EQ(Transfers[0].Price, 50'000) << c.what;
        // The first player of his group at the seller.
        const int player = Transfers[0].Player;
        // Players 1 to 5 are the first of groups 0 to 4, so the first of group 2 is player 3.
        EXPECT_EQ(player, 1 + PlayerAt(player).Position) << c.what;
    }
}

TEST(ComputerMarket, WithoutACountryTheFirstBigSquadSells) {
    BuildClubWorld(3);
    for (int club = 0; club < 3; ++club)
        for (int k = 0; k < (club == 1 ? 24 : 10); ++k) AddMarketPlayer(club, k % 5, 0, UnitsToCurrency(20'000));
    RecountAll();
    SeedRandom(9);
    ASSERT_TRUE(MakeAiTransfer(-1));
    EXPECT_EQ(Transfers[0].FromTeam, 1);
    // Below 24 players the seller is drawn among those with more than 16 available; a country
    // without a league is read as none.
    Transfers.clear();
    // After the first sale club 1 has 23 players and the others 10 and 11, so club 1 is the single
    // candidate above 16.
    EXPECT_TRUE(MakeAiTransfer(150));
    ASSERT_EQ(Transfers.size(), 1u);
    EXPECT_EQ(Transfers[0].FromTeam, 1);
}

TEST(ComputerMarket, ASurplusPlayerIsListedNeverAStarOrARegularStarter) {
    // The seeds vary the random order, so the star and the starter must be passed over wherever
    // they come in it.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        BuildClubWorld(1);
        const int star = AddMarketPlayer(0, 0, 0, UnitsToCurrency(7));
        const int starter = AddMarketPlayer(0, 0, 0, UnitsToCurrency(7));
        const int plain = AddMarketPlayer(0, 0, 0, UnitsToCurrency(7));
        PlayerAt(star).Star = 1;
        PlayerAt(starter).LineupStatus = 1;
        RecountAll();
        SeedRandom(seed);
        ListSurplusPlayersForSale(0);
        EXPECT_EQ(PlayerAt(plain).ForSale, 1);
        EXPECT_EQ(PlayerAt(plain).AskingPrice, UnitsToCurrency(7));
        EXPECT_EQ(PlayerAt(plain).LoanStatus, 0);  // goalkeepers are never offered for loan
        EXPECT_EQ(PlayerAt(star).ForSale + PlayerAt(starter).ForSale, 0);
    }
    // Two goalkeepers are no surplus; a human club lists nothing.
    for (bool human : {false, true}) {
        BuildClubWorld(1);
        // The human club gets three goalkeepers, a surplus for a computer club, so nothing being
        // listed there comes from its being human.
        for (int k = 0; k < (human ? 3 : 2); ++k) AddMarketPlayer(0, 0, 0, 0);
        if (human) MakeHuman(0);
        RecountAll();
        ListSurplusPlayersForSale(0);
        for (std::size_t i = 1; i < Players.size(); ++i) EXPECT_EQ(Players[i].ForSale, 0);
    }
}

TEST(ComputerMarket, AWeakSurplusOutfielderMayAlsoBeOfferedForLoan) {
    struct Case {
        int group, count, strength, draw;
        bool loan;
    };
    // A loan offer needs a strength below 40 and a draw above a bar: 40 for group 3, 30 for groups
    // 1 and 4. Strength 40 fails even with 99.
    const Case cases[] = {
        {3, 6, 39, 41, true}, {3, 6, 39, 40, false}, {3, 6, 40, 99, false},
        {1, 4, 39, 31, true}, {1, 4, 39, 30, false}, {4, 4, 10, 31, true}, {2, 3, 10, 99, false},  // 3 is no surplus
    };
    for (const Case &c : cases) {
        BuildClubWorld(1);
        for (int k = 0; k < c.count; ++k) PlayerAt(AddMarketPlayer(0, c.group, 0, 0)).Strength = c.strength;
        RecountAll();
        // Shuffle: every place swaps with the first, which puts the last player first.
        std::vector<int32_t> draws(static_cast<std::size_t>(c.count), 0);
        // The zeros feed the shuffle, one per player: 1 2 3 4 becomes 4 1 2 3. The next draw then
        // decides the loan offer for player 4.
        draws.push_back(c.draw);
        InstallRandomSource([&, next = std::size_t{0}](int32_t) mutable { return next < draws.size() ? draws[next++] : 0; });
        ListSurplusPlayersForSale(0);
        // The source refers to draws, which ends with this pass of the loop, so it must be taken
        // out before then.
        InstallRandomSource({});
        const int listed = c.count;  // the last player of the squad
        const bool surplus = c.count > (c.group == 3 ? 5 : 3);
        EXPECT_EQ(PlayerAt(listed).ForSale, surplus ? 1 : 0) << c.group << " " << c.draw;
        EXPECT_EQ(PlayerAt(listed).LoanStatus, c.loan ? 1 : 0) << c.group << " " << c.draw;
    }
}
