#pragma once
// Squads of generated clubs and national teams: the shape by position group, eleven regular
// starters in a 4-4-2, a few stars, ages and characteristics that fit each position.
#include <string>
#include <vector>

#include "state/club_file.h"
#include "state/national_team_file.h"

struct PlayerSpec {
    std::string name;  // Windows-1252, at most 20 characters
    int nationality = 0;
    int age = 0;
    int position = 0;
    bool starter = false;
    bool star = false;
    int characteristic1 = 0;
    int characteristic2 = 0;
    int side = 0;
};

// Position groups of a squad of `size` players (22..24) in slot order: goalkeepers first, forwards
// last. Smaller squads have one midfielder less, then one forward less.
std::vector<int> SquadPositions(int size);

// Fills in everything but names and nationalities of players whose positions are already set:
// starters, stars (among the outfield starters), ages, characteristics and sides. Draws from
// Random.
void ShapeSquad(std::vector<PlayerSpec> &players, int starCount);

// Writes the players into the slots in order; the other slots get EmptySlotName.
void FillClubSquad(TSquadBlock &squad, const std::vector<PlayerSpec> &players);
void FillNationalSquad(TNationalSquad &squad, const std::vector<PlayerSpec> &players);
