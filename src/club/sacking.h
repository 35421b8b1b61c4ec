#pragma once
// Coaches who lose their club: the board's sacking pass after a league round, a human coach's
// dismissal or resignation, and a computer club's change of coach, each told through the career
// port (club/career_prompts.h).
#include "club/career_prompts.h"

// The reason a human coach lost the club, as a language text: 416 the fans turned on him, 417 debts,
// 418 the results; 419 the club has no division; 420 he resigned.
int DismissalReasonText(int club, bool resigned);
// The reason a computer club changes coach: 416, 417 or 418 as above.
int CoachChangeReasonText(int club);
// The one dismissal of a human coach (sacked, resigned, or his club out of the league): the
// successor is picked, the coach released and the successor hired (released first from a club he
// may hold); then the notice, with its texts, goes to the career port, which shows it or nothing.
// Returns that notice (Club -1 for a club that does not exist).
DismissalNotice DismissHumanCoach(int club, bool resigned = false);
// The resignation command: the coach of a human club is asked through the career port and, on yes,
// dismissed with the resignation's reason. False when he was not asked or said no.
bool ResignFromClub(int club);
// A computer-managed club replaces its coach, swapping coaches with the club it lures one from;
// false when nobody can replace him, and he stays.
bool ChangeComputerCoach(int club);
// The pass after a league round: every club of the chosen countries with a division whose board
// confidence is below 10 loses its coach; a computer club only when it stands 6th or lower in
// today's competition.
void SackFailingCoaches();
