#pragma once
// Reads a game folder's club and national-team files back through the game's own readers and checks
// everything a new game needs of them: club counts per country and per draw row, the clubs every
// game loads as foreign clubs, the national teams of every fixed list and of the random world draw
// for every host, the call-up supply, and the shape of every squad.
#include <filesystem>
#include <string>
#include <vector>

struct ValidationReport {
    std::vector<std::string> problems;  // empty when the world passes
    std::vector<std::string> summary;  // counts worth printing either way
    bool Passed() const { return problems.empty(); }
};

// Checks the files under gameFolder/teams and gameFolder/teams/selecoes.
ValidationReport ValidateWorld(const std::filesystem::path &gameFolder);
