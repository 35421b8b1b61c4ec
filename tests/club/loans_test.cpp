// The life of a loan: out, back on its end date, kept by a borrower when the lender has no room,
// bought outright, and held while the player is with a national team.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "club/player_moves.h"
#include "club/squad_totals.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/season_world.h"

namespace {
constexpr int Lender = 0, Borrower = 1;
constexpr int Lent = 2;  // a full-back of the lender

// Rewrites the date of the current calendar day instead of moving to another day, so the day's
// index stays the same while today changes.
void SetToday(DateValue date) { Calendar[WorldDay].Date = date; }

// Compares the totals stored with the clubs against a fresh count over the players. A move that
// changes a player's team but forgets one side's wage bill, squad size or position count fails
// here.
void ExpectBooksFollow() {
    for (int club : {Lender, Borrower}) {
        EXPECT_EQ(Finances[static_cast<std::size_t>(club)].WageBill, SalarySum(club)) << "club " << club;
        EXPECT_EQ(Club(club).SquadSize, CountTeamPlayers(club)) << "club " << club;
        EXPECT_EQ(Club(club).PositionCounts[1], CountTeamPlayers(club, 1)) << "club " << club;
    }
}
}  // namespace

TEST(Loans, ALoanGoesOutAndComesBackOnItsEndDateNotTheDayBefore) {
    BuildMarketWorld(2);
    MakeHuman(Lender);
    const int64_t lenderCash = Club(Lender).Cash, borrowerCash = Club(Borrower).Cash;
    // LendPlayer moves him, writes the loan row and logs a transfer at price 0. His contract is
    // cut or stretched to the loan's end date.
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    const DateValue end = WorldDate + LoanDays;
    ASSERT_EQ(Loans.size(), 1u);
    EXPECT_EQ(Loans[0].Player, Lent);
    EXPECT_EQ(Loans[0].OwnerTeam, Lender);
    EXPECT_EQ(Loans[0].EndDate, end);
    EXPECT_EQ(PlayerAt(Lent).Team, Borrower);
    // LoanStatus is 2 while he is on loan, 1 when he is offered for one and 0 otherwise.
    EXPECT_EQ(PlayerAt(Lent).LoanStatus, 2);
    EXPECT_EQ(PlayerAt(Lent).ContractEnd, end);
    ASSERT_EQ(Transfers.size(), 1u);
    EXPECT_EQ(Transfers[0].Price, 0);
    EXPECT_EQ(Transfers[0].FromTeam, Lender);
    EXPECT_EQ(Transfers[0].ToTeam, Borrower);
    EXPECT_EQ(Club(Lender).Cash, lenderCash);  // no money moves
    EXPECT_EQ(Club(Borrower).Cash, borrowerCash);
    EXPECT_EQ(CountPlayersOnLoanAt(Borrower), 1);
    EXPECT_EQ(CountPlayersLentBy(Lender), 1);
    ExpectBooksFollow();

    SetToday(end - 1);
    // The snapshot is taken after the date change, so the comparison catches any write made by the
    // call itself.
    const std::string dayBefore = MarketTablesBytes();
    ReturnExpiredLoans(end - 1);
    EXPECT_EQ(MarketTablesBytes(), dayBefore);

    SetToday(end);
    ReturnExpiredLoans(end);
    EXPECT_EQ(PlayerAt(Lent).Team, Lender);
    EXPECT_EQ(PlayerAt(Lent).LoanStatus, 0);
    EXPECT_EQ(PlayerAt(Lent).ContractEnd, end + ContractDaysAfterLoan);
    // The row stays in the table and is emptied with -1, so the indices of other loans do not
    // shift.
    EXPECT_EQ(Loans[0].Player, -1);
    ASSERT_EQ(Transfers.size(), 2u);
    EXPECT_EQ(Transfers[1].FromTeam, Borrower);
    EXPECT_EQ(Transfers[1].ToTeam, Lender);
    EXPECT_EQ(Transfers[1].Price, 0);
    EXPECT_EQ(CountPlayersOnLoanAt(Borrower), 0);
    EXPECT_EQ(CountPlayersLentBy(Lender), 0);
    ExpectBooksFollow();

    const std::string afterReturn = MarketTablesBytes();
    // A second pass long after the end must find nothing: an emptied row may not bring him back
    // twice or log another transfer.
    ReturnExpiredLoans(end + 400);
    EXPECT_EQ(MarketTablesBytes(), afterReturn);
}

TEST(Loans, ALenderWithoutRoomKeepsGettingTheMailUntilItHasRoom) {
    BuildMarketWorld(2, 28);
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    // The squad starts at 28, falls to 27 with the loan and is filled up again here, so his return
    // would make 29.
    AddMarketPlayer(Lender, 3, 0, 0);  // 28 without him
    RecountSquad(Lender);
    const DateValue end = WorldDate + LoanDays;
    SetToday(end);
    for (int call = 1; call <= 3; ++call) {
        // A refused return leaves the loan open, so each later call tries again and sends one more
        // mail.
        ReturnExpiredLoans(end);
        EXPECT_EQ(PlayerAt(Lent).Team, Borrower);
        EXPECT_EQ(Loans[0].Player, Lent);
        ASSERT_EQ(Mails.size(), static_cast<std::size_t>(call));
        EXPECT_EQ(Mails.back().Team, Lender);
        EXPECT_EQ(Mails.back().Subject, 19);
        EXPECT_EQ(Mails.back().Param1, Lent);
    }
    // One player leaves: with 27 the lender has room.
    ASSERT_TRUE(RetirePlayer(1));
    ASSERT_EQ(Club(Lender).SquadSize, 27);
    ReturnExpiredLoans(end);
    EXPECT_EQ(PlayerAt(Lent).Team, Lender);
    EXPECT_EQ(Loans[0].Player, -1);
    // The return that succeeds sends no mail, so the count stays at three.
    EXPECT_EQ(Mails.size(), 3u);
}

TEST(Loans, AfterTheBorrowerBuysHimNothingReturns) {
    BuildMarketWorld(2);
    MakeHuman(Lender);
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    const DateValue end = WorldDate + LoanDays;
    SetToday(end - 100);  // 100 days of loan left: a human lender keeps back 22 %
    // The price becomes 500,000, where rounding halves up would give 500,001. Of it 22 % is
    // 110,000, so the borrower pays 500,000 and the lender receives 390,000.
    PlayerAt(Lent).MarketValue = UnitsToCurrency(500'000) + CurrencyScale / 2;  // 500,000.5 rounds to even
    const int64_t lenderCash = CurrencyToUnits(Club(Lender).Cash);
    const int64_t borrowerCash = CurrencyToUnits(Club(Borrower).Cash);
    ASSERT_TRUE(BuyLoanedPlayer(Lent));
    EXPECT_EQ(PlayerAt(Lent).Team, Borrower);
    EXPECT_EQ(PlayerAt(Lent).LoanStatus, 0);
    EXPECT_EQ(Loans[0].Player, -1);
    EXPECT_EQ(borrowerCash - CurrencyToUnits(Club(Borrower).Cash), 500'000);
    EXPECT_EQ(CurrencyToUnits(Club(Lender).Cash) - lenderCash, 500'000 - 110'000);
    EXPECT_EQ(Finances[Lender].SaleDeductions, 110'000);
    ASSERT_EQ(Transfers.size(), 2u);
    // The sale is logged from the owner, although the player was already with the borrower and
    // does not change teams.
    EXPECT_EQ(Transfers[1].FromTeam, Lender);
    EXPECT_EQ(Transfers[1].ToTeam, Borrower);
    EXPECT_EQ(Transfers[1].Price, 500'000);
    ExpectBooksFollow();

    // The old end date is well past, yet the loan row is empty, so return, recall and a second
    // purchase all leave the tables alone.
    SetToday(end + 500);
    const std::string bought = MarketTablesBytes();
    ReturnExpiredLoans(end + 500);
    EXPECT_FALSE(RecallLoanedPlayer(Lent));
    EXPECT_FALSE(BuyLoanedPlayer(Lent));
    EXPECT_EQ(MarketTablesBytes(), bought);
}

TEST(Loans, ALoanWaitsWhileThePlayerIsWithANationalTeam) {
    BuildMarketWorld(2);
    const int national = AddNationalTeam(WorldCountry, 10);
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    // The call-up changes his team but keeps the loan row, which is what lets the loan go on
    // afterwards.
    ASSERT_TRUE(MovePlayerToTeam(Lent, national));  // called up
    const DateValue end = WorldDate + LoanDays;
    SetToday(end + 10);
    // While his team is the national one, an expired loan is neither ended, recalled, bought nor
    // replaced by a new one. Acting now would take him out of the national squad.
    const std::string away = MarketTablesBytes();
    ReturnExpiredLoans(end + 10);
    EXPECT_FALSE(RecallLoanedPlayer(Lent));
    EXPECT_FALSE(BuyLoanedPlayer(Lent));
    EXPECT_FALSE(MoveOnLoan(Lent, Lender, end));
    EXPECT_EQ(MarketTablesBytes(), away);
    ASSERT_TRUE(MovePlayerToTeam(Lent, Borrower));  // back from the tournament
    // The loan is ten days overdue by now and ends on the first check after he is back with the
    // borrower.
    ReturnExpiredLoans(end + 10);
    EXPECT_EQ(PlayerAt(Lent).Team, Lender);
    EXPECT_EQ(Loans[0].Player, -1);
    ExpectBooksFollow();
}

TEST(Loans, RecallBringsHimBackAtOnce) {
    BuildMarketWorld(2);
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    SetToday(WorldDate + 20);
    ASSERT_TRUE(RecallLoanedPlayer(Lent));
    EXPECT_EQ(PlayerAt(Lent).Team, Lender);
    EXPECT_EQ(PlayerAt(Lent).LoanStatus, 0);
    // A recall gives him a contract of LoanDays from today, whereas a loan that runs out gives
    // ContractDaysAfterLoan from its end date.
    EXPECT_EQ(PlayerAt(Lent).ContractEnd, WorldDate + 20 + LoanDays);
    EXPECT_EQ(Loans[0].Player, -1);
    EXPECT_EQ(Transfers.size(), 2u);
    ExpectBooksFollow();
}

TEST(Loans, APlayerWhoLeavesTheGameEndsHisLoan) {
    BuildMarketWorld(2);
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    ASSERT_TRUE(RetirePlayer(Lent));
    // The loan must be emptied together with the retirement, or the later check would bring a
    // player without a team back to the lender.
    EXPECT_EQ(Loans[0].Player, -1);
    EXPECT_EQ(PlayerAt(Lent).Team, -1);
    ExpectBooksFollow();
    SetToday(WorldDate + 500);
    ReturnExpiredLoans(WorldDate + 500);
    EXPECT_EQ(PlayerAt(Lent).Team, -1);
}

TEST(Loans, RefusedLoansChangeNothing) {
    // Three clubs are needed so that lending him on to club 2 is refused because of the open loan
    // and not for want of a club.
    BuildMarketWorld(3);
    const int national = AddNationalTeam(WorldCountry, 10);
    const int away = AddMarketPlayer(0, 3, 0, 0);
    // The team is set directly, without the move functions, just to have a player standing in a
    // national squad.
    PlayerAt(away).Team = national;
    ASSERT_TRUE(LendPlayer(Lent, Borrower));
    // One snapshot covers all the refusals below: each must test its conditions before it writes
    // anything.
    const std::string before = MarketTablesBytes();
    EXPECT_FALSE(LendPlayer(Lent, 2)) << "already on loan";
    EXPECT_FALSE(LendPlayer(1, Lender)) << "to his own club";
    EXPECT_FALSE(LendPlayer(1, national)) << "to a national team";
    EXPECT_FALSE(LendPlayer(away, Borrower)) << "from a national team";
    EXPECT_FALSE(LendPlayer(0, Borrower)) << "player 0";
    EXPECT_FALSE(AddLoan(1, national, WorldDate)) << "a national team lends";
    EXPECT_FALSE(AddLoan(Lent, Lender, WorldDate)) << "a second loan";
    EXPECT_FALSE(MoveOnLoan(1, -1, WorldDate)) << "to no team";
    EXPECT_FALSE(RecallLoanedPlayer(1)) << "not on loan";
    EXPECT_FALSE(BuyLoanedPlayer(1)) << "not on loan";
    EXPECT_EQ(MarketTablesBytes(), before);
}

TEST(Loans, PlayersOfferedForLoan) {
    BuildMarketWorld(2);
    PlayerAt(1).LoanStatus = 1;
    PlayerAt(3).LoanStatus = 1;
    PlayerAt(12).LoanStatus = 1;  // of the other club
    // Players 1 and 3 count for the lender. Player 12 has the same status but belongs to the other
    // club.
    EXPECT_EQ(CountPlayersOfferedForLoan(Lender), 2);
    EXPECT_EQ(CountPlayersOfferedForLoan(Borrower), 1);
}
