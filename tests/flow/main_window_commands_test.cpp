// The main window's commands: the money check before a loaned player is bought, the loan list, and
// the screens the other commands open with what they are opened on.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "flow/main_window_commands.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// Club 1 lends player p to club 0, the current club.
int LendToCurrentClub() {
    // Each call builds the world afresh, so a loan or a payment of one case cannot reach the next.
    BuildClubWorld(2);
    GameState.CurrentClub = 0;
    const int p = AddWorldPlayer(1, 25);
    PlayerAt(p).MarketValue = UnitsToCurrency(300'000);
    EXPECT_TRUE(LendPlayer(p, 0));
    return p;
}
}  // namespace

TEST(MainWindowCommands, BuyingALoanedPlayerChecksTheCashAgainBeforePaying) {
    struct Case {
        int64_t cash;
        bool bought;
    };
    // The two amounts stand on either side of the player's value of 300,000: one unit short
    // refuses the purchase, and the exact sum allows it and leaves the club with nothing.
    for (const Case c : {Case{299'999, false}, Case{300'000, true}}) {
        const int p = LendToCurrentClub();
        Club(0).Cash = UnitsToCurrency(c.cash);
        const MainCommandAnswer answer = RunMainCommand(MainCommand::BuyLoanedPlayer, {.SelectedPlayer = p});
        EXPECT_EQ(answer.Result.Done, c.bought) << c.cash;
        EXPECT_EQ(answer.RefillSquad, c.bought) << c.cash;
        // A refused purchase must leave the loan as it was, with status 2 and its active record
        // still there. A completed one clears both, since the player now belongs to the club.
        EXPECT_EQ(PlayerAt(p).LoanStatus, c.bought ? 0 : 2) << c.cash;
        EXPECT_EQ(Club(0).Cash, UnitsToCurrency(c.bought ? 0 : c.cash)) << c.cash;
        EXPECT_EQ(FindActiveLoan(p) == nullptr, c.bought) << c.cash;
    }
}

TEST(MainWindowCommands, TheLoanListTakesAtMostTwoAndOnlyTheClubsOwnPlayers) {
    BuildClubWorld(2);
    GameState.CurrentClub = 0;
    const int a = AddWorldPlayer(0, 25), b = AddWorldPlayer(0, 25), c = AddWorldPlayer(0, 25);
    const int other = AddWorldPlayer(1, 25);
    EXPECT_TRUE(RunMainCommand(MainCommand::OfferForLoan, {.SelectedPlayer = a}).Result.Done);
    EXPECT_TRUE(RunMainCommand(MainCommand::OfferForLoan, {.SelectedPlayer = b}).Result.Done);
    // Players a and b already fill the list's two places, so c is refused, and his status must
    // stay 0 as if he had never been offered.
    EXPECT_FALSE(RunMainCommand(MainCommand::OfferForLoan, {.SelectedPlayer = c}).Result.Done);
    EXPECT_EQ(PlayerAt(c).LoanStatus, 0);
    EXPECT_FALSE(RunMainCommand(MainCommand::OfferForLoan, {.SelectedPlayer = other}).Result.Done);
    EXPECT_TRUE(RunMainCommand(MainCommand::TakeOffLoanList, {.SelectedPlayer = a}).Result.Done);
    EXPECT_EQ(PlayerAt(a).LoanStatus, 0);
    // The same player who was refused above gets in now, because taking a off the list has freed a
    // place.
    EXPECT_TRUE(RunMainCommand(MainCommand::OfferForLoan, {.SelectedPlayer = c}).Result.Done);

    // The transfer list is separate from the loan list: a has no loan status any more and is put
    // up for sale by hand here. Taking him off must clear the asking price along with the mark.
    PlayerAt(a).ForSale = 1;
    PlayerAt(a).AskingPrice = UnitsToCurrency(5);
    const MainCommandAnswer listed = RunMainCommand(MainCommand::TakeOffTransferList, {.SelectedPlayer = a});
    EXPECT_TRUE(listed.HideTakeOffListButton);
    EXPECT_EQ(PlayerAt(a).ForSale, 0);
    EXPECT_EQ(PlayerAt(a).AskingPrice, 0);
}

TEST(MainWindowCommands, EveryOtherCommandOpensItsScreenOnWhatItReads) {
    BuildClubWorld(3);
    GameState.CurrentClub = 2;
    // The coach's career screen is opened on the current club's coach, so the club needs one with
    // a number that differs from the -1 of an unset field.
    Club(2).Coach = 1;
    const int p = AddWorldPlayer(2, 25);
    // The last four fields are what the request must carry, and -1 means that the command leaves
    // the field unset. A command that sets a field it has no use for therefore fails too.
    struct Case {
        MainCommand command;
        MainCommandContext context;
        ScreenId screen;
        int team, player, kind, coach;
    };
    // Commands without a context fall back on the current club, 2, where they need a team. The two
    // logs share one screen and differ only in Kind, 1 for transfers and 2 for coaches. The clubs
    // here are 0 to 2, so a click on 3 opens nothing, and neither does referee 0 or player 0.
    const Case cases[] = {
        {MainCommand::OwnFixtures, {}, ScreenId::FixtureList, 2, -1, -1, -1},
        {MainCommand::OwnClubScreen, {}, ScreenId::ClubScreen, 2, -1, -1, -1},
        {MainCommand::Stadium, {}, ScreenId::TicketPrices, 2, -1, -1, -1},
        {MainCommand::TransferLog, {}, ScreenId::TransferLog, -1, -1, 1, -1},
        {MainCommand::CoachHiringLog, {}, ScreenId::TransferLog, -1, -1, 2, -1},
        {MainCommand::ContinentalBracket, {}, ScreenId::ContinentalBracket, -1, -1, 4, -1},
        {MainCommand::CoachCareer, {}, ScreenId::CoachRankings, -1, -1, -1, 1},
        {MainCommand::CoachRanking, {}, ScreenId::CoachRankings, -1, -1, -1, -1},
        {MainCommand::HeadToHead, {}, ScreenId::HeadToHead, -1, -1, -1, -1},
        {MainCommand::ContractOffer, {.SelectedPlayer = p}, ScreenId::ContractRenewal, 2, p, -1, -1},
        {MainCommand::RetirePlayer, {.SelectedPlayer = p}, ScreenId::Retirement, 2, p, -1, -1},
        {MainCommand::PlayerHistory, {.SelectedPlayer = p}, ScreenId::PlayerHistory, 2, p, -1, -1},
        {MainCommand::ClubRecord, {.ClickedClub = 1}, ScreenId::ClubRecord, 1, -1, -1, -1},
        {MainCommand::ClubRecord, {.ClickedClub = 3}, ScreenId::None, -1, -1, -1, -1},  // not a chosen club
        {MainCommand::RefereeCard, {.Referee = 7}, ScreenId::RefereeCard, -1, -1, 7, -1},
        {MainCommand::RefereeCard, {.Referee = 0}, ScreenId::None, -1, -1, -1, -1},
        {MainCommand::SellPlayer, {.SelectedPlayer = 0}, ScreenId::None, -1, -1, -1, -1},
    };
    for (const Case &c : cases) {
        const MainCommandAnswer answer = RunMainCommand(c.command, c.context);
        EXPECT_EQ(answer.Open.Screen, c.screen) << static_cast<int>(c.command);
        EXPECT_EQ(answer.Open.Team, c.team) << static_cast<int>(c.command);
        EXPECT_EQ(answer.Open.Player, c.player) << static_cast<int>(c.command);
        EXPECT_EQ(answer.Open.Kind, c.kind) << static_cast<int>(c.command);
        EXPECT_EQ(answer.Open.Coach, c.coach) << static_cast<int>(c.command);
    }
    // Quitting is answered with a flag of its own, not with a screen, so it has no row in the
    // table.
    EXPECT_TRUE(RunMainCommand(MainCommand::QuitGame).QuitProgram);
}

// The brackets are too wide for the two small screens: they fill the window there.
TEST(MainWindowCommands, TheBracketsFillTheWindowOnSmallScreens) {
    BuildClubWorld(3);
    GameState.CurrentClub = 2;
    // Both commands are given without a context, so the current club set above is all they have to
    // go by.
    for (const MainCommand command : {MainCommand::CupBracket, MainCommand::ContinentalBracket}) {
        const ScreenRequest request = RunMainCommand(command).Open;
        EXPECT_NE(request.Screen, ScreenId::None) << static_cast<int>(command);
        EXPECT_TRUE(request.FullScreenOnSmallScreens) << static_cast<int>(command);
    }
}
