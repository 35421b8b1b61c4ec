#pragma once
// Small worlds for the season machinery: chosen countries with full divisions, foreign clubs of the
// zone countries and national teams, built straight into the tables (no club files).
#include <cstdint>
#include <vector>

// Empties the game and sets the league format (2: divisions of 20, 4: of 10), the season and the seed.
void StartSeasonWorld(int leagueFormat, int season = 1, uint64_t seed = 1);
// Adds a chosen country: its divisions full of clubs, strongest first, then clubs without a
// division; returns its league index. Add every chosen country before any foreign club.
int AddLeagueCountry(int country, int divisions, int clubsWithoutDivision = 0);
// Adds foreign clubs of a country, levels falling from topLevel.
void AddForeignClubs(int country, int count, int topLevel = 18);
// Adds foreign clubs for every country of the continental and world-final lists without a league.
void AddZoneForeignClubs(int count = 10);
// Adds the national team of a country, in the zone the world build gives it; returns its team.
int AddNationalTeam(int country, int level);
// Adds a national team for every country 0..201, with levels that vary from country to country.
void AddAllNationalTeams();
// Switches on the national cups, both continental cups and the three national-team tournaments.
void SwitchAllCompetitionsOn();
// A world of 10-club divisions with the national cups on: league 0 (country 97) has three full
// divisions and nobody outside them, so its cup cannot be filled (list B holds 14 clubs); league 1
// (country 65) has two clubs more and plays its cup.
void StartWorldWithAnUnfillableCup();
// Three chosen countries (two of two divisions, one of one, some clubs without a division), the
// foreign clubs of the zones and every national team, every competition on, the competitions of
// season 5 (club cups and the world tournament) started.
void StartThreeCountrySeason(uint64_t seed);
// The clubs of the country in team-index order.
std::vector<int> ClubsOfCountry(int country);
// Makes a club human-managed and counts it among the human clubs.
void MakeHumanClub(int team);
