#pragma once
// Which teams are clubs, and the rows a player or club index reaches. Clubs are the first
// ClubCount + ForeignClubCount entries of Teams; the national teams after them have no money
// statement, so nothing that pays or counts wages may treat them as clubs.
#include <cstdint>

#include "state/world_records.h"

// The number of clubs in the game (never more than Teams holds).
int32_t ClubsInGame();
// True when the index names a club, not a national team and not -1.
bool IsClub(int32_t team);
// The money statement of a club; nullptr for anything that is not a club.
TFinance *FinanceOf(int32_t team);
// The player at an index 1..last; nullptr for player 0 (no player), -1 or an index past the table.
TPlayer *PlayerRow(int32_t player);
