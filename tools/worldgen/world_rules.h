#pragma once
// What the game world must hold so that every new game can be built and every draw filled: club
// counts per country, the clubs a country always lends as foreign clubs, the countries that need a
// national team, and the places of the random world draw. The generator builds to these numbers and
// the validator checks the files against them.
#include <array>
#include <set>

// Clubs the generator writes for a country (0 for a country without clubs).
int PlannedClubCount(int country);
// The fewest valid clubs a country must have.
int RequiredClubCount(int country);
// How many of a country's strongest clubs every new game loads when the country is not chosen
// (its ForeignCountries quota; 0 for countries off that list).
int ForeignQuotaOf(int country);
// The fewest clubs each row of the continental draws takes from its country.
int SouthAmericanRowNeed(int row);
int EuropeanRowNeed(int row);

// Countries that a fixed tournament list or host list names: each needs a national team.
std::set<int> FixedListCountries();
// The zone a national team plays its qualifiers in (country 131 plays with zone 4).
int NationalZone(int country);
// Places of the random world draw for a zone, at their most (zone 1's fifth place and zone 5's
// place both counted), when the host has a national team.
int WorldDrawPlaces(int zone);
constexpr int ZoneCount = 6;

// The national-team squad the call-up needs from the clubs of a nationality.
constexpr int CallUpGoalkeepers = 2;
constexpr int CallUpOutfield = 20;

// Squad shape of every generated club and national team.
constexpr std::array<int, 5> FullSquadShape = {3, 4, 4, 8, 5};  // by position group, 24 players
constexpr int SmallestSquad = 22;
constexpr int LargestSquad = 24;
constexpr int StarterCount = 11;
constexpr int YoungestPlayer = 17;
constexpr int OldestPlayer = 36;
constexpr int MaxPlayerNameLength = 20;
