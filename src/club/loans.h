#pragma once
// Loans of players between clubs. A loan is a row of Loans (active while its Player is 0 or more)
// and a move to the borrowing club, whose end date stands in the player's ContractEnd while he is
// away. The row ends when he goes back or the borrower buys him; ended rows stay in the table.
// While the player is with a national team his loan neither returns nor moves.
#include <cstdint>

#include "state/history_records.h"
#include "state/record_types.h"

// Every loan runs this long from the day it starts.
constexpr int32_t LoanDays = 180;
// The contract a player gets when a loan ends and he is back at his club.
constexpr int32_t ContractDaysAfterLoan = 120;
// A lending club with more players than this has no room to take a player back.
constexpr int32_t FullSquadForReturn = 27;

// The first active loan of the player, or nullptr.
TLoan *FindActiveLoan(int32_t player);
// Ends every active loan of the player where he stands (he left the game).
void EndLoanOf(int32_t player);

// Appends an active loan row. Refused (false) for player 0 or past the table, a lender that is not
// a club, and a player who already has an active loan.
bool AddLoan(int32_t player, int32_t lender, DateValue endDate);
// Moves the player to the club without money; his ContractEnd becomes the date and he is on loan
// (LoanStatus 2). Logged with price 0. Refused (false) for player 0 or past the table, a player who
// is not at a club (with a national team, or free), a receiving team that is not a club, or the
// club he is at.
bool MoveOnLoan(int32_t player, int32_t club, DateValue date);
// Lends a player to a club for LoanDays from today: AddLoan and MoveOnLoan together, both or
// neither.
bool LendPlayer(int32_t player, int32_t borrower);
// Ends every active loan whose end date is not after the date: the player goes back to his
// lending club with a contract of ContractDaysAfterLoan days from today. A lender without room
// gets mail about it at every call and the loan stays; a player away with a national team is
// taken up once he is back.
void ReturnExpiredLoans(DateValue date);
// The lending club takes the player back at once, with a new loan-length contract. False when he
// is not on loan or is with a national team.
bool RecallLoanedPlayer(int32_t player);
// The borrowing club buys the player from the lending club at his market value; a human lender
// keeps back the share of the days left on the loan. False when he is not on loan or is with a
// national team.
bool BuyLoanedPlayer(int32_t player);

// Active loans whose player is at the club now.
int32_t CountPlayersOnLoanAt(int32_t club);
// Active loans the club has made.
int32_t CountPlayersLentBy(int32_t club);
// The club's players it offers for loan (LoanStatus 1).
int32_t CountPlayersOfferedForLoan(int32_t club);
