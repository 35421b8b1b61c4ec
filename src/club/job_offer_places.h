#pragma once
// The steps the three offer builders share: the slots, the leagues they draw, and the walk along the
// places of a division that finds the offering club.
#include "state/world_records.h"

// Every "draw until found" gives up after this many draws and leaves its place empty.
constexpr int MaxDrawsUntilFound = 200;

void ClearJobOffers();
// Puts the club in the next empty slot (0..3 counted in next); no room, nothing.
void OfferInNextSlot(int &next, int club);
// A league drawn with Random(number of leagues) until it is not the given one; -1 after
// MaxDrawsUntilFound draws.
int DrawLeagueOtherThan(int league);
// Whether an empty place ends the walk or is passed over.
enum class EmptyPlace { EndsSearch, Skipped };
// The first computer-managed club on the places from..to of the division (walking down when from >
// to); -1 when none. A division the league does not have holds no club.
int FirstComputerClubOnPlaces(const TLeague &league, int division, int from, int to, EmptyPlace empty);
// The club's league position (table position of kind 1); 0 when it has none.
int LeaguePosition(const TTeam &club);
