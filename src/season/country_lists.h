#pragma once
// Fixed country lists of the world build, the continental draws and the national-team tournaments.
// Which clubs and national teams a new game needs follows from them, so the world generator and its
// validator read them too.
#include <array>
#include <cstdint>

#include "state/one_based.h"

// Countries whose strongest clubs join every new game as foreign clubs when the country was not
// chosen, in list order.
extern const OneBased<int32_t, 53> ForeignCountries;
// How many clubs of the country at list position 1..53 of ForeignCountries are loaded.
int32_t ForeignClubQuota(int position);

// Country rows of the continental group draws (row 0 first) and of the club world tournament.
extern const std::array<int32_t, 11> SouthAmericanZoneCountries;
extern const std::array<int32_t, 27> EuropeanZoneCountries;
extern const std::array<int32_t, 15> WorldFinalCountries;

// Entry lists of the South American national-team tournament: entries 1-4, 5-8 and 9-12 of a list
// form groups 1, 2 and 3.
extern const OneBased<OneBased<int32_t, 12>, 5> SouthAmericanEntryLists;
// Pots A, B and C of the European national-team tournament.
extern const std::array<std::array<int32_t, 8>, 3> EuropeanEntryPots;
// The world tournament's groups when the fixed groups are chosen: group 1..8, slot 1..4.
extern const OneBased<OneBased<int32_t, 4>, 8> FixedWorldGroupTable;
