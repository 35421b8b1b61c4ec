#pragma once
// Our own name tables per language area (data/names/<area>.txt): first names and surnames for
// players and coaches, the syllables that make up town names, and the patterns of club and stadium
// names. Everything is read as UTF-8 and kept as Windows-1252, the code page of the team files.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct NameArea {
    std::vector<std::string> firstNames;
    std::vector<std::string> surnames;
    std::vector<std::string> townStarts;
    std::vector<std::string> townEnds;
    // "short|full" with {town}; the full form may be left out.
    std::vector<std::string> clubPatterns;
    // With {town} or {surname}.
    std::vector<std::string> stadiumPatterns;
    bool familyNameFirst = false;
};

// Every <area>.txt of the folder, by area name. Throws std::runtime_error naming the file and line
// of anything it cannot use (an unknown section, an empty list).
std::map<std::string, NameArea> LoadNameAreas(const std::filesystem::path &folder);
