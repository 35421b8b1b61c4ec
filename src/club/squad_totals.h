#pragma once
// The sums a team keeps of its own players: squad size and players per position group, and a
// club's weekly wage bill. Every change of a player's team or salary recomputes them; a loop over
// every team runs fast inside a TeamPlayersScope (club/team_players.h).
#include <cstdint>

// TTeam.SquadSize and TTeam.PositionCounts from the team's players, then its players available
// today (CountAvailablePlayers). Works for national teams too.
void RecountSquad(int32_t team);
// TFinance.WageBill := the sum of the club's salaries in whole units (held at the 32-bit limit).
// A national team has no money statement and is left alone.
void RecomputeWageBill(int32_t club);
