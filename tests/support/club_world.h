#pragma once
// A small world for tests of the club and match-day rules: a few clubs of one country with a league
// of one division, a coach per club, a money statement per club, a blank player 0, the competition
// list and a current day with a known date.
#include "state/record_types.h"
#include "state/world_records.h"

constexpr int WorldCountry = 29;
constexpr int WorldSeason = 3;
constexpr int WorldDay = 50;
constexpr DateValue WorldDate = 40300;

// Empties the game and builds clubs 0..clubs-1 (computer-managed, level 10, division 1).
void BuildClubWorld(int clubs);
// Appends a player of the club (17..40 as asked) and returns his index.
int AddWorldPlayer(int team, int age, int strength = 50);
// Makes a club human-managed.
void MakeHuman(int team);
// The player and the club of an index of this world.
TPlayer &PlayerAt(int player);
TTeam &Club(int team);
