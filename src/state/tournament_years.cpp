/*
 * Places the current season's year in a four-year cycle; a year with remainder 1 passes none of
 * the tests.
 */
#include "state/tournament_years.h"

#include "state/tables.h"

namespace {
// Season 1 gives 2010, whose remainder is 2.
bool TournamentYear(int remainder) { return (2009 + GameState.Season) % 4 == remainder; }
}  // namespace

bool IsWorldTournamentYear() { return TournamentYear(2); }
bool IsSouthAmericanTournamentYear() { return TournamentYear(3); }
bool IsEuropeanTournamentYear() { return TournamentYear(0); }
