#pragma once
// A league season for the match tests that play whole days: four chosen countries of two divisions
// of twenty clubs, standard squads of differing strength, the calendar and every league's fixtures.
#include <cstdint>
#include <vector>

#include "match/headless_match.h"
#include "state/record_types.h"

// Builds the season with the generator seeded; the matches are played at once.
void StartLeagueSeasonWithSquads(uint64_t seed);
// The league fixtures of a date, in fixture order.
std::vector<THeadlessFixture> LeagueMatchesOn(DateValue date);
// Gives every match slot set up the league competition of its home club's country and division.
void GiveSlotsTheirLeagueCompetitions();
