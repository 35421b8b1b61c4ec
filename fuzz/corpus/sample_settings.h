#pragma once
// The settings files of the seed corpus.
#include <filesystem>
#include <string>

// Writes folder/options.ini (every key the game reads, as the options screen writes them) and
// folder/edited.ini (a file a player edited: CR LF, comments, other sections, quotes, blanks,
// unknown keys, a bad colour). The first fault is returned; empty when both are written.
std::string WriteSampleSettings(const std::filesystem::path &folder);
