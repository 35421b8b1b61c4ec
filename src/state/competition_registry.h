#pragma once
// The competition list, built once at a new game so that every index into it stays valid for the
// whole game, and the small fixed lookups by country that draws, world build and screens share.
#include <string>

// Rebuilds Competitions from the leagues and the competition switches of the game state.
void BuildCompetitionRegistry();
// The index in Competitions of a competition by kind and keys; 0 when there is none. Kinds 4 and 6
// take a country of the zone, not a zone.
int FindCompetition(int kind, int country, int division);
// The continental zone code of a country 0..201: 0 Europe, 1 South America, 2..5 the others.
int GetConfederation(int country);
// Places of a country in continental cup kind 4 or 6 of zone 1 (South America) or 2 (Europe).
int GetContinentalSlots(int country, int cupKind, int zone);
// The index of a country's league, -1 when it has none (also for countries of foreign clubs only).
int FindLeagueOfCountry(int country);
// Clubs of a country among the clubs of the game (national teams not counted).
int CountClubsOfCountry(int country);
// The display name of a competition by its index in Competitions.
std::u16string GetCompetitionName(int competition);
// The five countries whose clubs count as top-league clubs in the transfer rules.
bool IsTopLeagueCountry(int country);
