#pragma once
// The turn of the season, run once when the season summary opens: every country's divisions
// recomposed, the season's tables and statistics emptied, players aged and computer clubs' veterans
// retired in favour of their youth, the new year's national-team tournament, calendar, fixtures and
// cup draws, and the clubs' season money. The histories of the season that ended stay untouched.
#include <cstdint>

// Threshold of a veteran's retirement: he retires when a draw 0..99 is above it; -1 retires him
// always, 100 never.
int32_t RetirementThreshold(int32_t age, bool goalkeeper);

// Every player at a team a year older; at a computer club no longer for sale nor lent out (a loan
// elsewhere stays), and from 36 a veteran may retire, a youth of the club taking his place.
void AgePlayersAndRetireVeterans();

// Season money by new division: added to a human club's cash and statement, a computer club's
// cash set afresh.
void PayDivisionMoney();

void StartNewSeason();
