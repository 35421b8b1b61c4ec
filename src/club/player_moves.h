#pragma once
// Every change of a player's team goes through this file or through the sale and the loan move
// built on it (club/transfers.h, club/loans.h), so that no move leaves a team's sums behind: both
// squads are recounted, both wage bills recomputed, and the team he left gets a new set-piece
// taker and designated player when he was one. The moves here carry no money and no log row.
#include <cstdint>

#include "state/world_records.h"

// The bookkeeping of both teams after the player's Team went from one to the other (either may
// be -1).
void SettleTeamChange(int32_t player, int32_t from, int32_t to);

// Moves a player to a team, or to -1, without money or log: the call-up to a national team, a
// national team's own player set aside during a tournament, and the way back. A loan of his stays
// as it is while he is away. Refused (false) for player 0, an index past the table, a team that
// does not exist, or the team he is already in.
bool MovePlayerToTeam(int32_t player, int32_t team);

// The player leaves the game (a veteran who goes, a player a youth replaces): Team -1, and a loan
// of his ends. Refused (false) for player 0, an index past the table or a player without a team.
bool RetirePlayer(int32_t player);

// A player who joins a club by sale or loan starts afresh there: full morale, no discontent, not
// tired, not for sale, his asking price his market value.
void StartAfresh(TPlayer &player);
