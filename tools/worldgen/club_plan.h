#pragma once
// The clubs of our world before their squads: names, levels, colours, coach and stadium, and the
// foreign players that a club takes in so that every national team finds its squad.
#include <map>
#include <utility>
#include <vector>

#include "name_maker.h"
#include "nations.h"
#include "state/club_file.h"

struct ClubPlan {
    int country = 0;
    int rank = 0;  // 0 = the country's strongest club
    ClubFile file;
    // Players of other nationalities the club must take in: (position group, nationality).
    std::vector<std::pair<int, int>> imports;
};

// Levels by rank, strongest first, spread from the country's top level downwards. When `quota`
// clubs are loaded as foreign clubs, the club after them is strictly weaker, so every new game
// loads the same ones.
std::vector<int> SpreadLevels(int topLevel, int count, int quota);

// Every club of every country with clubs, country by country, strongest first. Draws from Random.
std::vector<ClubPlan> PlanClubs(const std::map<int, Nation> &nations, NameMaker &names);

// Countries whose players must all come from abroad (national teams of countries that lend no
// foreign clubs) get squads' worth of players placed in the always-loaded European clubs.
// Throws std::runtime_error when the clubs have no room for them.
void PlaceImports(std::vector<ClubPlan> &clubs, const std::map<int, Nation> &nations);
