#pragma once
// The saved games of the seed corpus, written by the game's own save writer.
#include <filesystem>
#include <string>

// Writes folder/empty.s10 (the smallest sound save), folder/one_club.s10, folder/league.s10 (a
// league of ten clubs with squads, the season's fixtures and a greeting) and folder/every_table.s10
// (three rows in every table, each value one the load accepts, the tests' sound game) and reads each
// back through the save reader. The first fault is returned; empty when all are sound.
std::string WriteSampleSaves(const std::filesystem::path &folder);
