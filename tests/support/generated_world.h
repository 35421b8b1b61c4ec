#pragma once
// New games built from the world the generator wrote into the game folder, as a player would make
// them on the new-game screens.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "season/new_game.h"

// Makes the game folder (the generated world) the data root for its lifetime.
class GeneratedWorldRoot {
public:
    GeneratedWorldRoot();
    ~GeneratedWorldRoot();
    GeneratedWorldRoot(const GeneratedWorldRoot &) = delete;
    GeneratedWorldRoot &operator=(const GeneratedWorldRoot &) = delete;

private:
    std::filesystem::path previous_;
};

// The generated world's folder.
std::filesystem::path GeneratedWorldFolder();
// The countries the scan offers, by ascending id.
std::vector<int32_t> OfferedCountries();
// Every competition on, the given countries and league format, one coach for each club file listed.
NewGameSettings SettingsFor(const std::vector<int32_t> &countries, int32_t leagueFormat,
                            const std::vector<std::string> &coachClubFiles);
// The first `count` club files (in scan order) of the countries, taken in turn from each country,
// that a coach may choose.
std::vector<std::string> ChoosableClubFiles(const std::vector<int32_t> &countries, int count);
