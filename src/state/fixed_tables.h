#pragma once
// The game's built-in tables: numbers that never change, and the 8-bit name tables (Windows-1252)
// that the start-up fills once. Tables the game numbers from 1 are OneBased, the others ZeroBased,
// so every lookup is range-checked.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/competition_records.h"
#include "state/one_based.h"
#include "state/record_types.h"

// Fills the 8-bit name tables below (roles, state adjectives, venues, referees). Run once at
// start-up before anything reads them; running it again changes nothing.
void InitFixedTables();

// Role names of the line-up grids: [position group 0..4][TPlayer.Role 0..4].
extern ZeroBased<ZeroBased<std::string, 5>, 5> RoleNames;
// Two-letter codes of the home country's states 0..26 (`TTeam.State`).
extern const ZeroBased<std::string_view, 27> StateCodes;
// Adjectives of the state-championship names, same index as `StateCodes`.
extern ZeroBased<std::string, 27> StateAdjectives;

// Host countries of the world national-team tournament (kind 7), rows 1..11.
extern const OneBased<int32_t, 11> HostCountries;
// Host countries of the South American (kind 8) and European (kind 9) tournaments, rows 1..7.
extern const OneBased<int32_t, 7> SouthAmericanHosts;
extern const OneBased<int32_t, 7> EuropeanHosts;
// The eight venues 1..8 of each world-tournament host row 1..11.
extern OneBased<OneBased<std::string, 8>, 11> HostCities;
// Four venues per kind-8 / kind-9 host: host row r (1..7) owns entries 4(r - 1) .. 4(r - 1) + 3.
extern ZeroBased<std::string, 28> SouthAmericanHostCities;
extern ZeroBased<std::string, 28> EuropeanHostCities;

// The host country of row hostIndex of the tournament of kind 7, 8 or 9.
int32_t HostCountry(int kind, int hostIndex);
// Venue city 1..8 (kind 7) or 1..4 (kinds 8, 9) of the host in row hostIndex.
const std::string &VenueCity(int kind, int hostIndex, int city);

// Row colours of the standings tables: 1 no zone, 2 continental cup 1, 3 continental cup 2,
// 4 promotion (and a group's two qualifiers), 5 relegation.
extern const OneBased<Colour, 5> ZoneColors;
// The screen width the scaling screens were laid out for.
constexpr int32_t DesignWidth = 800;
// The order in which the 25 position codes are listed when a line-up is shown.
extern const OneBased<int32_t, 25> PositionDisplayOrder;
// The position code that rates a player of position group 0..4 when no slot code is given.
extern const ZeroBased<int32_t, 5> RatingPositionCodes;
// The language ids probed at start, in the order the language choice lists them.
extern const ZeroBased<int32_t, 12> LanguageIds;
// Reference ticket prices by division 0..4 and sector 1..4 that a new game copies into
// `ReferenceTicketPrices`.
extern const TicketPriceTable DivisionTicketPrices;

// The 42 built-in referees: referee number r (1..42) is entry r - 1. Numbers 1..25 are home-country
// referees, 26..42 international ones.
extern ZeroBased<arbitro_, 42> Referees;
