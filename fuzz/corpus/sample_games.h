#pragma once
// The saved games of the seed corpus, written by the game's own save writer.
#include <filesystem>
#include <string>

// Writes folder/empty.s10 (the smallest save the writer makes), folder/one_club.s10 and
// folder/league.s10 (a league of ten clubs with squads, the season's fixtures and a greeting) and
// reads each back through the save reader. The first fault is returned; empty when all are sound.
std::string WriteSampleSaves(const std::filesystem::path &folder);
