#pragma once
// The steps of the world build, in the order BuildWorld runs them. They share the club files read
// for the clubs (same index as Teams) and are declared here only for the build and its tests.
#include <cstdint>
#include <string>
#include <vector>

#include "season/new_game.h"
#include "state/club_file.h"

// The club file of every club, same index as Teams (the build's header and squad lists).
using WorldClubFiles = std::vector<ClubFile>;

// Appends the strongest clubs of every fixed foreign country without a league, as far as its quota
// goes, and lists them in the game state's foreign-club lists.
void LoadForeignClubs();
// Reads the club file of every club again; false when one of them vanished or cannot be read.
bool ReadWorldClubFiles(WorldClubFiles &files);
// Name, colours, crest, stadium, state, country, confidence, a foreign club's division, stadium
// capacity, ticket prices and cash of every club from its file.
void FillClubDetails(const WorldClubFiles &files);
// Coach i of club i; a human club's file coach moves to a free record after the clubs.
void CreateCoaches(const WorldClubFiles &files);
// The players of every club's file, appended in club order.
void LoadPlayers(const WorldClubFiles &files);
// Strength, market value and salary of the club's players from its division and level.
void RateClubPlayers(int32_t team);
// The national teams and their players from every national-team file.
void LoadNationalTeams();
// Only the teams drawn into the year's national-team tournament are in it.
void ClearTournamentMarksOfOthers();
// Empties the game and the new game's lists again: no world, the start menu next, `why` to show.
WorldBuildResult AbandonNewGame(const char16_t *why);
