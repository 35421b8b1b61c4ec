// The main window's menus and buttons: the rules that involve money and the squad, the hot zones of
// the picture bar at their bounds, and the keys.
#include <gtest/gtest.h>

#include "club/main_window_menus.h"
#include "club/player_panel.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"

// The club that borrowed the player may buy him outright at his market value, never at the asking
// price. Cash of 500'000 against a value of 500'000 enables the item, 499'999 does not, and a
// value of 0 with cash of -10 is still refused. Loan status 2 marks him as borrowed here, while
// status 0 is the club's own player, who gets the contract and loan offer items instead.
TEST(MainWindowMenus, BuyingALoanedPlayerIsOfferedOnlyWhenTheCashCoversHisMarketValue) {
    struct Case {
        const char *what;
        int64_t cash;
        int64_t marketValue;
        int64_t askingPrice;
        int loanStatus;
        bool buyShown, buyEnabled, endLoanShown, contractEnabled, offerShown;
    };
    const Case cases[] = {
        {"cash exactly the market value", 500'000, 500'000, 0, 2, true, true, true, false, false},
        {"one unit short", 499'999, 500'000, 0, 2, true, false, true, false, false},
        {"the asking price is not what buying charges", 600'000, 700'000, 100'000, 2, true, false, true, false,
         false},
        {"an asking price above the cash does not block it", 700'000, 600'000, 900'000, 2, true, true, true, false,
         false},
        {"negative cash", -10, 0, 0, 2, true, false, true, false, false},
        {"the club's own player: no buy item", 1'000'000, 10, 0, 0, false, false, false, true, true},
    };
    for (const Case &c : cases) {
        // The world is rebuilt for each row, so no cash, loan or price from the previous row leaks
        // into the next.
        BuildClubWorld(2);
        const int p = AddWorldPlayer(0, 25);
        PlayerAt(p).MarketValue = UnitsToCurrency(c.marketValue);
        PlayerAt(p).AskingPrice = UnitsToCurrency(c.askingPrice);
        PlayerAt(p).LoanStatus = c.loanStatus;
        Club(0).Cash = UnitsToCurrency(c.cash);
        const SquadMenuState menu = SquadMenu(0, p);
        EXPECT_EQ(menu.BuyLoanedPlayer.Visible, c.buyShown) << c.what;
        // Enabled counts only together with Visible, so the own player's row says nothing about
        // the flag of a hidden item.
        EXPECT_EQ(menu.BuyLoanedPlayer.Visible && menu.BuyLoanedPlayer.Enabled, c.buyEnabled) << c.what;
        EXPECT_EQ(menu.EndLoan.Visible, c.endLoanShown) << c.what;
        EXPECT_EQ(menu.ContractOffer.Enabled, c.contractEnabled) << c.what;
        EXPECT_EQ(menu.OfferForLoan.Visible, c.offerShown) << c.what;
        // The price must match the market value in every row, including the one where nobody is on
        // loan.
        EXPECT_EQ(LoanedPlayerPriceUnits(p), c.marketValue) << c.what;
    }
}

// Selling is blocked at a squad of 11 or with 10 available players, and retiring is open at 32 but
// not at 25. A player on loan here can do neither and gets no contract offer. A goalkeeper whose
// contract has ended can be sold only if another keeper remains, and the two squad limits still
// apply to him.
TEST(MainWindowMenus, SellingAndRetiringFollowTheSquadTheLoanAndTheGoalkeeperRules) {
    struct Case {
        const char *what;
        int squad, available, keepers;
        int position, age, loanStatus;
        int contractDays;  // from today
        bool sell, retire, contract;
    };
    const Case cases[] = {
        {"a full squad", 20, 18, 3, 3, 25, 0, 100, true, false, true},
        {"eleven players: none can go", 11, 11, 3, 3, 25, 0, 100, false, false, true},
        {"ten available", 20, 10, 3, 3, 25, 0, 100, false, false, true},
        {"on loan here", 20, 18, 3, 3, 33, 2, 100, false, false, false},
        {"32 years: he may retire", 20, 18, 3, 3, 32, 0, 100, true, true, true},
        {"keeper, contract running, the only keeper", 20, 18, 1, 0, 25, 0, 100, true, false, true},
        {"keeper, contract ended, two keepers", 20, 18, 2, 0, 25, 0, 0, true, false, true},
        {"keeper, contract ended, the only keeper", 20, 18, 1, 0, 25, 0, -5, false, false, true},
        {"keeper, contract ended, two keepers, ten available: the squad rule still holds", 20, 10, 2, 0, 25, 0, -5,
         false, false, true},
        {"keeper, contract ended, on loan here", 20, 18, 2, 0, 25, 2, -5, false, false, false},
    };
    for (const Case &c : cases) {
        BuildClubWorld(2);
        const int p = AddWorldPlayer(0, c.age);
        PlayerAt(p).Position = c.position;
        PlayerAt(p).LoanStatus = c.loanStatus;
        // An offset of 0 puts the end on the current day and -5 in the past, and the rows treat
        // both as an ended contract.
        PlayerAt(p).ContractEnd = WorldDate + c.contractDays;
        // The counters are overwritten after the player is added, so the rules see the row's
        // numbers, whatever the small world really holds.
        Club(0).SquadSize = c.squad;
        Club(0).AvailablePlayers = c.available;
        Club(0).PositionCounts[0] = c.keepers;
        const PlayerButtons buttons = PlayerPanelButtons(0, p);
        EXPECT_EQ(buttons.SellEnabled, c.sell) << c.what;
        EXPECT_EQ(buttons.RetireEnabled, c.retire) << c.what;
        EXPECT_EQ(buttons.ContractEnabled, c.contract) << c.what;
        // Outfield rows also check that the squad menu agrees with the panel, so the two places
        // cannot drift apart.
        if (c.position != 0) {
            EXPECT_EQ(SquadMenu(0, p).SellPlayer.Enabled, c.sell) << c.what;
        }
    }
}

TEST(MainWindowMenus, AClubWithTwoPlayersLentOrOfferedCannotOfferAThird) {
    BuildClubWorld(2);
    const int offered = AddWorldPlayer(0, 25);
    const int third = AddWorldPlayer(0, 25);
    const int another = AddWorldPlayer(0, 25);
    // Status 1 puts him on the loan list: his own menu swaps the offer for an item that takes him
    // off it.
    PlayerAt(offered).LoanStatus = 1;
    SquadMenuState menu = SquadMenu(0, offered);
    EXPECT_FALSE(menu.OfferForLoan.Visible);
    EXPECT_TRUE(menu.TakeOffLoanList.Visible && menu.TakeOffLoanList.Enabled);
    // One player is listed, so a second may still be offered.
    EXPECT_TRUE(SquadMenu(0, third).OfferForLoan.Enabled);
    PlayerAt(another).LoanStatus = 1;
    // The menu state is a snapshot and has to be fetched again after the second player is listed.
    // The offer now stays visible but is disabled.
    menu = SquadMenu(0, third);
    EXPECT_TRUE(menu.OfferForLoan.Visible);
    EXPECT_FALSE(menu.OfferForLoan.Enabled);
    EXPECT_FALSE(CanOfferAnotherForLoan(0));
}

TEST(MainWindowMenus, TheContinentalBracketWaitsForTheKnockOutRounds) {
    struct Case {
        int cupsOn, cup1On, cup1Round, cup2Round;
        bool cupShown, bracketShown, bracketEnabled;
    };
    // Round 3 in both cups keeps the bracket disabled, and round 4 in either one is enough to
    // enable it. The last row switches the cups off at round 5: the item is hidden yet still
    // enabled, so the two flags are worked out independently.
    const Case cases[] = {
        {1, 1, 3, 3, true, true, false},
        {1, 1, 4, 1, true, true, true},
        {1, 1, 2, 4, true, true, true},
        {0, 0, 5, 5, false, false, true},
    };
    for (const Case &c : cases) {
        BuildClubWorld(2);
        GameState.NationalCupsOn = static_cast<uint8_t>(c.cupsOn);
        GameState.ContinentalCup1On = static_cast<uint8_t>(c.cup1On);
        GameState.Cup1Round = c.cup1Round;
        GameState.Cup2Round = c.cup2Round;
        const MatchesMenuState menu = MatchesMenu();
        EXPECT_EQ(menu.CupBracket.Visible, c.cupShown);
        EXPECT_EQ(menu.ContinentalBracket.Visible, c.bracketShown);
        EXPECT_EQ(menu.ContinentalBracket.Enabled, c.bracketEnabled);
    }
    // Once disabled, the item stays so for the window's life.
    const MatchesMenuState merged = MergeMatchesMenu({{true, true}, {true, false}}, {{true, true}, {true, true}});
    // One of the merged states allows the bracket and the other does not, and the disabled one
    // wins.
    EXPECT_FALSE(merged.ContinentalBracket.Enabled);
}

TEST(MainWindowMenus, HotZonesHoldTheirBoundsAndTheTallerClickOfTheFirstTwo) {
    struct Case {
        int x, y;
        bool click;
        MainCommand command;
    };
    // Neighbouring points pin the edges: x 147 is inside the first zone and 148 outside, 110
    // inside and 109 outside, and y 2 is inside the top scorers zone while 1 is not. At y 63 the
    // first zone answers a click but not a mere hover, which still works at y 43.
    const Case cases[] = {
        {147, 63, true, MainCommand::GameMenu}, {147, 63, false, MainCommand::None},
        {147, 43, false, MainCommand::GameMenu}, {148, 20, true, MainCommand::None},
        {110, 11, true, MainCommand::GameMenu}, {109, 11, true, MainCommand::None},
        {200, 63, true, MainCommand::MatchesMenu}, {262, 41, true, MainCommand::None},
        {412, 4, true, MainCommand::OwnClubScreen}, {716, 36, false, MainCommand::ClubsMenu},
        {650, 2, true, MainCommand::TopScorers}, {650, 1, true, MainCommand::None},
    };
    for (const Case &c : cases) {
        const HotZone *zone = HotZoneAt(c.x, c.y, c.click);
        // A null zone means the point hit nothing, and it is read as None so that one column
        // covers hits and misses.
        EXPECT_EQ(zone ? zone->Command : MainCommand::None, c.command) << c.x << "," << c.y;
    }
}

TEST(MainWindowMenus, KeysOpenTheirCommandsAndAltF4IsSwallowed) {
    // Alt+F4 must be both swallowed and without a command, since plain F4 opens the fixtures.
    EXPECT_TRUE(SwallowsKey({.FunctionKey = 4, .Alt = true}));
    EXPECT_EQ(CommandForKey({.FunctionKey = 4, .Alt = true}), MainCommand::None);
    EXPECT_EQ(CommandForKey({.FunctionKey = 4}), MainCommand::OwnFixtures);
    EXPECT_EQ(CommandForKey({.FunctionKey = 8, .Shift = true}), MainCommand::OwnClubScreen);
    EXPECT_EQ(CommandForKey({.Letter = u'J', .Ctrl = true}), MainCommand::OwnFixtures);
    // Letters need Ctrl alone: an added Shift, or no modifier at all, gives no command.
    EXPECT_EQ(CommandForKey({.Letter = u'T', .Ctrl = true, .Shift = true}), MainCommand::None);
    EXPECT_EQ(CommandForKey({.Letter = u'F'}), MainCommand::None);
}
