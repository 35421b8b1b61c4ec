#pragma once
// The bounds a saved game is held to beyond its own counts: the seasons and dates the calendar can
// compute, money that sums without overflow, and the size of the largest save the game can write.
#include <cstdint>

// Year 2009 + Season must be a year a date is computed for (1..9999), so the calendar of the last
// season ends in December 9999. A season starts at 1 and counts up by one each rollover.
constexpr int32_t MaxSeason = 9999 - 2009;

// Day counts of 1 January of year 1 and of the first day after 31 December 9999: every date a save
// holds (0 meaning none) lies in between, so that it decodes into a calendar date.
constexpr double FirstGameDate = -693593;
constexpr double EndOfGameDates = 2958466;

// The largest amount of money (x 10,000) a player or club may hold: ten billion units, a thousand
// times the richest start cash, and small enough that the wages or values of 90,000 players, or a
// club's cash with any sum of incomes, add up without overflow.
constexpr int64_t MoneyLimit = int64_t{10'000'000'000} * 10'000;

// Ratings and progress accumulators are small reals; anything beyond this (or not a number) would
// not convert back into a whole number.
constexpr float RealValueLimit = 1e6f;

// The largest world the format can describe: every one of the 202 countries with four full
// divisions of 20 clubs (16,160 clubs), the 554 foreign clubs of the fixed quota, a national team
// per country, 25 players a club and 28 a national team: about 130 MB of world tables. In the last
// week of a season its match tables (about 400,000 matches of reports, ratings, events and
// fixtures) add about 1 GB, and each season played adds about 25 MB of history. Two gigabytes hold
// that world in its fortieth season, and the shipped world of some 3,000 clubs for centuries; a
// file beyond it is no save of this game and is refused before a byte of it is read.
constexpr std::uintmax_t MaxSaveFileBytes = std::uintmax_t{2} << 30;
