#pragma once
// The world's countries by id (0..201), as the flags, the country names of the language files
// (texts 786..987) and every club and national-team file number them. data/countries.tsv holds the
// same table with the names; a test keeps the two in step.
#include <array>
#include <cstdint>


constexpr int CountryCount = 202;
// The empty entry after the last country: "no country" in lists and name lookups.
constexpr int NoCountry = 202;

// True for the ids 0..201 that name a country.
bool IsCountryId(int id);

// Continental zone code per country id: 0 Europe, 1 South America, 2..5 the other confederations,
// whose clubs play no continental club cup.
extern const std::array<uint8_t, CountryCount> CountryZoneCodes;

// The 27 countries whose league and cup have names of their own in the language files; the i-th
// (from 0) has league text 225 + 2i and cup text 226 + 2i.
extern const std::array<int32_t, 27> LeagueNameCountries;
