#pragma once
// A small world for match and squad tests: a fresh game on calendar day 1 of a league day, with a
// few clubs and squads built in a few lines.
#include <cstdint>
#include <string>

// Empties the game and sets up day 1 of season 1 as a league day (kind 1) with one competition row.
void StartSmallWorld();
// The date of calendar day 1 that the small world plays on.
double CurrentDateForTests();
// Appends a club of division 1 and returns its index (ClubCount follows).
int32_t AddClub(const std::string &name);
// Appends a player of the club; energy 100, age 25. Returns his index.
int32_t AddPlayer(int32_t club, int32_t group, int32_t side, int32_t strength, int32_t characteristic1 = 0,
                  int32_t characteristic2 = 0);
// A squad of 22 that fills every formation: 3 goalkeepers, 4 full-backs, 5 centre-backs,
// 6 midfielders, 4 forwards, all of one strength.
void AddStandardSquad(int32_t club, int32_t strength);
// Two clubs with identical standard squads; returns the first club's index (the second is next).
int32_t BuildTwoClubWorld(int32_t strength = 60);
// Appends a line-up of the team in a formation 1..10, each square given the team's first unused
// player of the group it asks for (in index order), the bench filled the same way; the starters
// are put on the pitch and the zone strengths computed. Returns the line-up row.
int32_t AddFormationLineup(int32_t team, int formation);
// The two-club world with line-ups in the given formations set up in match slot 1, not yet played.
void SetUpSmallMatch(int homeFormation = 4, int awayFormation = 4, int32_t strength = 60);
