#pragma once
// Squads and line-ups for match tests, on the clubs of the club world (support/club_world.h).
#include <cstdint>

#include "support/club_world.h"

// Appends a player of the club with a position group, side and traits; energy 100, age 25.
// Returns his index.
int32_t AddPlayer(int32_t club, int32_t group, int32_t side, int32_t strength, int32_t characteristic1 = 0,
                  int32_t characteristic2 = 0);
// A squad of 22 that fills every formation: 3 goalkeepers, 4 full-backs, 5 centre-backs,
// 6 midfielders, 4 forwards, all of one strength.
void AddStandardSquad(int32_t club, int32_t strength);
// Clubs 0 and 1 with identical standard squads, a section simulated on the clock; returns 0.
int32_t BuildTwoClubWorld(int32_t strength = 60);
// Starts the team's line-up of today in a formation 1..10, each square given the team's first
// unused player of the group it asks for (in index order), the bench filled the same way; only the
// starters are on the pitch, and the zone strengths are computed. Returns the line-up row.
int32_t AddFormationLineup(int32_t team, int formation);
// The two-club world with line-ups in the given formations set up in match slot 1, not yet played.
void SetUpSmallMatch(int homeFormation = 4, int awayFormation = 4, int32_t strength = 60);
