#pragma once
// The season calendar: the date and the competition kind of each of the 148 days of a season. It is
// a pure function of the season number, the league format and the competition switches, so it is
// never saved; new game, load and rollover rebuild it.
#include "state/tournament_years.h"

// Rewrites all 148 days of Calendar for the current season, league format and switches.
void BuildSeasonCalendar();
// Marks the days of one kind (0..7) as the calendar of 20-club divisions places them.
void MarkCalendarDays20(int kind);
// Marks the days of one kind (0..9) as the calendar of 10-club divisions places them; kinds 8 and 9
// also free day 87.
void MarkCalendarDays10(int kind);
// Moves the current day to the next day with a competition or an open friendly, or to day 148.
void AdvanceToNextMatchDay();

// The tournament years (IsWorldTournamentYear and the others) live in state/tournament_years.h.

// The running league round that screens show for a (round, turn) pair of the league counters.
int GetLeagueRoundNumber(int round, int turn);
// The running group round for a (round, leg) pair: groups of four play three rounds a leg.
int GetGroupRoundNumber(int round, int leg);
