#pragma once
// Worlds for the coach market: the leagues of support/season_world.h with a named, employed coach
// for every club, a money statement per club, the league places as the clubs' table positions, and
// today's date; free, human and made-up coaches are added as a case needs them.
#include <cstdint>
#include <string>

constexpr double CareerWorldDate = 40400;
// Two countries of the chosen ones: country 29 (27 states, the South American zone, the home offers
// of the season end) and country 65 (the European zone).
constexpr int SouthAmericanCountry = 29;
constexpr int EuropeanCountry = 65;

// Empties the game: a league format (2 or 4), a season, the seed, day 1 dated CareerWorldDate.
void StartCareerWorld(int leagueFormat, int season = 2, uint64_t seed = 1);
// A chosen country with full divisions (clubs placed in index order) and clubs without a division,
// each led by a coach of its own; returns the league index.
int AddCareerCountry(int country, int divisions, int clubsWithoutDivision = 0);
// Appends a coach without a club and returns his index.
int AddFreeCoach(int country, int offerDivision, const std::string &name = "Free Coach");
// Appends a human coach and hires him at the club; the club's computer coach is released and is
// then a free coach, as at a new game. Returns the human coach.
int AddHumanCoachAt(int club, const std::string &name = "Human Coach");
// Appends a human coach without a club; returns him.
int AddUnemployedHumanCoach(int country, int offerDivision, int previousTeam = -1);
// Empties the name of every free coach, so that nobody is free (a row without a name is no coach).
void RetireFreeCoaches();
// The club at a place of a division of a league.
int ClubAt(int league, int division, int place);
// Puts a club at a place of its league's standings (the club there takes its old place) and sets
// both table positions of kind 1.
void PlaceClub(int club, int place);
