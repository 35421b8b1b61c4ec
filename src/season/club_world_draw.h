#pragma once
// The six clubs of the club world tournament and its first pairings.

// Picks the two continental winners and four clubs of the other confederations and writes the first
// ties; false, after telling the user, when a place cannot be filled (the tournament is skipped).
bool PickClubWorldCupClubs();
