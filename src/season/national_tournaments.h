#pragma once
// Setting up the national-team tournament of the year: the reset of its state, the host, the teams
// and their groups, the participant marks and the seeding pots. Each set-up writes only the groups it
// uses (8 for the world tournament, 3 South American, 4 European).
#include <cstdint>

// Resets the tournament state and draws the world tournament (kind 7).
void SetUpWorldTournament();
// Resets the tournament state and sets up the South American tournament (kind 8).
void SetUpSouthAmericanTournament();
// Resets the tournament state and sets up the European tournament (kind 9).
void SetUpEuropeanTournament();
// The team index of the first national team of the country; -1 when it has none.
int FindNationalTeam(int country);
// The strength of a player read from a national-team file of that level (1..25).
int RollNationalPlayerStrength(int player, int level);
