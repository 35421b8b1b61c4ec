#pragma once
// Checks of one club file or national-team file as the generator promises them: header fields,
// squad shape, starters, stars, ages, characteristics, sides and names.
#include <set>
#include <string>
#include <vector>

#include "squad_maker.h"
#include "state/club_file.h"
#include "state/national_team_file.h"

// The occupied slots as players, in slot order.
std::vector<PlayerSpec> ClubPlayers(const TSquadBlock &squad);
std::vector<PlayerSpec> NationalPlayers(const TNationalSquad &squad);

// Appends each fault of a club file found under `entryName` to `problems`; crest names must be
// unique across every call that shares `crests`.
void CheckClubFile(const ClubFile &club, const std::string &entryName,
                   std::set<std::string> &crests, std::vector<std::string> &problems);
// The same for a national-team file.
void CheckNationalTeamFile(const TNationalSquad &squad, const std::string &entryName,
                           std::set<std::string> &crests, std::vector<std::string> &problems);
