#pragma once
// The countries of our world that have clubs or a national team (data/world/nations.tsv): the name
// area their people's names come from, how strong their clubs and national team are, and the
// national colours.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct Nation {
    int country = 0;
    std::string area;
    int clubLevel = 0;  // level of the country's strongest club, 1..25
    int nationalLevel = 0;  // level of the national team, 1..25
    int32_t backColour = 0;  // screen colours: red in the low byte
    int32_t textColour = 0;
};

// Every row by country id. Throws std::runtime_error naming the line of a row it cannot use.
std::map<int, Nation> LoadNations(const std::filesystem::path &file);
// A screen colour from "RRGGBB".
int32_t ColourFromHex(const std::string &hex);
