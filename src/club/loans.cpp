/*
 * Keeps each loan row in Loans in step with the player's team, contract end and LoanStatus.
 * LendPlayer adds the row and then moves the player. A return uses the same move in the other
 * direction and then closes the row, while a purchase closes it and goes through TransferPlayer.
 * Closing sets the row's Player to -1 and does not erase it, so searches and counts must pass over
 * such rows.
 */
#include "club/loans.h"

#include "club/club_rows.h"
#include "club/mail_writer.h"
#include "club/player_moves.h"
#include "club/team_players.h"
#include "club/transfer_log.h"
#include "club/transfers.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t NotOnLoan = 0, OfferedForLoan = 1, OnLoan = 2;
constexpr int MailLoanCannotEnd = 14;

void EndLoan(TLoan &loan, TPlayer &player) {
    loan.Player = -1;
    player.LoanStatus = NotOnLoan;
}

// Brings the player back to the lender of the loan and ends it.
bool ReturnToLender(TLoan &loan, TPlayer &player, DateValue contractEnd) {
    const int32_t lender = loan.OwnerTeam;
    // The move has to come first: it needs loan.Player, which EndLoan wipes, and it sets
    // LoanStatus to OnLoan, which EndLoan then resets. A refused move leaves the loan active. A
    // player already at the lender keeps his contract end.
    if (player.Team != lender && !MoveOnLoan(loan.Player, lender, contractEnd)) return false;
    EndLoan(loan, player);
    return true;
}
}  // namespace

TLoan *FindActiveLoan(int32_t player) {
    if (player < 0) return nullptr;
    for (TLoan &loan : Loans)
        if (loan.Player == player) return &loan;
    return nullptr;
}

// Repeats the search because nothing here assumes a single active row. Each pass sets one row's
// Player to -1, so the loop comes to an end.
void EndLoanOf(int32_t player) {
    TPlayer *p = PlayerRow(player);
    while (TLoan *loan = p ? FindActiveLoan(player) : nullptr) EndLoan(*loan, *p);
}

bool AddLoan(int32_t player, int32_t lender, DateValue endDate) {
    if (!PlayerRow(player) || !IsClub(lender) || FindActiveLoan(player)) return false;
    TLoan loan{};
    loan.Player = player;
    loan.EndDate = endDate;
    loan.OwnerTeam = lender;
    Loans.push_back(loan);
    return true;
}

// Serves the way out and the way home alike, so it leaves LoanStatus at OnLoan in both cases; on a
// return, EndLoan clears it afterwards. The old contract end is overwritten and not kept.
bool MoveOnLoan(int32_t player, int32_t club, DateValue date) {
    TPlayer *p = PlayerRow(player);
    if (!p || !IsClub(p->Team) || !IsClub(club) || p->Team == club) return false;
    const int32_t from = p->Team;
    p->Team = club;
    p->ShirtNumber = 0;
    p->ContractEnd = date;
    p->LoanStatus = OnLoan;
    // The flag is set when both clubs have a human coach, and is otherwise left as it was.
    if (Teams[static_cast<std::size_t>(from)].Human && Teams[static_cast<std::size_t>(club)].Human)
        p->NewArrival = 1;
    LogTransfer(player, from, club, 0);
    AnnounceStarMove(player, club);
    StartAfresh(*p);
    SettleTeamChange(player, from, club);
    return true;
}

bool LendPlayer(int32_t player, int32_t borrower) {
    const TPlayer *p = PlayerRow(player);
    // Covers the conditions of both AddLoan and MoveOnLoan before either runs, so that a row is
    // not added for a move that would then be refused.
    if (!p || !IsClub(p->Team) || !IsClub(borrower) || p->Team == borrower || FindActiveLoan(player)) return false;
    const DateValue end = CurrentDate() + LoanDays;
    AddLoan(player, p->Team, end);
    return MoveOnLoan(player, borrower, end);
}

// The date passed in decides which loans are due, while the new contract counts from the current
// date.
void ReturnExpiredLoans(DateValue date) {
    const DateValue contractEnd = CurrentDate() + ContractDaysAfterLoan;
    for (std::size_t i = 0; i < Loans.size(); ++i) {
        // A loan is due on its end date itself: one made on day 1000 ends on day 1180, so a call
        // with 1179 leaves it and one with 1180 takes it up.
        if (Loans[i].Player < 0 || Loans[i].EndDate > date) continue;
        TPlayer *p = PlayerRow(Loans[i].Player);
        if (!p) {
            Loans[i].Player = -1;  // names no player: nobody to bring back
            continue;
        }
        if (!IsClub(p->Team)) continue;  // away with a national team: back later
        const int32_t lender = Loans[i].OwnerTeam;
        const TTeam *home = IsClub(lender) ? &Teams[static_cast<std::size_t>(lender)] : nullptr;
        if (!home) {
            EndLoan(Loans[i], *p);  // no club to go back to: he stays where he is
            continue;
        }
        // A squad of 27 still takes him back and one of 28 does not. A player already at the
        // lender needs no room, so his loan just ends.
        if (home->SquadSize > FullSquadForReturn && p->Team != lender) {
            SendMail(lender, MailLoanCannotEnd, 0, Loans[i].Player, -1, -1);
            continue;
        }
        ReturnToLender(Loans[i], *p, contractEnd);
    }
}

// Works before the end date and does not look at the lender's squad size. The contract given is
// 180 days, not the 120 of an expired loan.
bool RecallLoanedPlayer(int32_t player) {
    TLoan *loan = FindActiveLoan(player);
    TPlayer *p = PlayerRow(player);
    if (!loan || !p || !IsClub(p->Team) || !IsClub(loan->OwnerTeam)) return false;
    return ReturnToLender(*loan, *p, CurrentDate() + LoanDays);
}

bool BuyLoanedPlayer(int32_t player) {
    TLoan *loan = FindActiveLoan(player);
    TPlayer *p = PlayerRow(player);
    if (!loan || !p) return false;
    const int32_t borrower = p->Team;
    const int32_t lender = loan->OwnerTeam;
    if (!IsClub(borrower) || !IsClub(lender) || borrower == lender) return false;
    // The sale runs from the lender, so his money and his share of the loan's days left follow.
    loan->Player = -1;
    // The borrower was saved above because this line overwrites it. NotePlayerTeamChange goes with
    // each direct change of Team here, also when the sale fails and the change is undone.
    p->Team = lender;
    NotePlayerTeamChange(player, borrower, lender);
    if (!TransferPlayer(player, borrower, CurrencyToUnits(p->MarketValue))) {
        p->Team = borrower;  // cannot happen after the checks above; leave the loan as it was
        NotePlayerTeamChange(player, lender, borrower);
        loan->Player = player;
        return false;
    }
    // The row was closed by hand above and not through EndLoan, so the status has to be cleared
    // here.
    p->LoanStatus = NotOnLoan;
    return true;
}

int32_t CountPlayersOnLoanAt(int32_t club) {
    int32_t count = 0;
    // Goes by where the player is now, so one away with a national team is not counted for his
    // borrower, though CountPlayersLentBy still counts him for the lender.
    for (const TLoan &loan : Loans)
        if (const TPlayer *p = PlayerRow(loan.Player); p && p->Team == club) ++count;
    return count;
}

int32_t CountPlayersLentBy(int32_t club) {
    int32_t count = 0;
    for (const TLoan &loan : Loans)
        if (loan.Player >= 0 && loan.OwnerTeam == club) ++count;
    return count;
}

int32_t CountPlayersOfferedForLoan(int32_t club) {
    int32_t count = 0;
    ForEachPlayerOfTeam(club, [&](int32_t player) {
        if (Players[static_cast<std::size_t>(player)].LoanStatus == OfferedForLoan) ++count;
    });
    return count;
}
