#pragma once
// A look-up index beside Fixtures, so that the per-match searches do not scan the whole season. It
// answers exactly as a scan from the front would. It keys on the fields a fixture gets when it is
// scheduled and keeps for the season (kind, round, leg, region, date); the teams and goals that
// draws and results write later are always read from Fixtures itself.
//
// The index notices appends and a replaced list by itself. Whoever removes entries (fixtures.h does
// for the game), rewrites the key fields of existing entries in place, or swaps in another list of
// the same size, calls InvalidateFixtureIndex (the calendar rebuild after a load does): a removal is
// noticed by the length only until appends bring the list back to it.
#include <vector>

// Forgets the index; the next look-up rebuilds it.
void InvalidateFixtureIndex();
// The first fixture with that region, kind and round; -1 when none.
int IndexedFirstFixture(int region, int kind, int round);
// The first fixture with that region, kind, round and leg; -1 when none.
int IndexedFirstFixtureOfLeg(int region, int kind, int round, int leg);
// The fixtures dated exactly on that date, in list order.
const std::vector<int> &IndexedFixturesOn(double date);
