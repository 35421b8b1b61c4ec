#pragma once
// Our game world: every club file and national-team file a new game reads, made from our own name
// tables and the country plan, the same bytes on every run.
#include <cstdint>
#include <filesystem>
#include <vector>

struct WorldOptions {
    std::filesystem::path dataFolder;  // holds names/*.txt and world/nations.tsv
    std::filesystem::path gameFolder;  // the files go to teams/ and teams/selecoes/ below it
    std::filesystem::path
        crestManifest;  // one line per crest for the picture generator; empty: none
    // The files written last time; those no longer made are removed. Empty: nothing is removed.
    std::filesystem::path fileList;
};

struct WorldSummary {
    int clubFiles = 0;
    int nationalTeamFiles = 0;
    std::vector<std::filesystem::path> files;  // relative to the game folder, in writing order
};

// The fixed seed of the world: changing it changes every club and player.
constexpr uint64_t WorldSeed = 0x51756F7276616E;

// Writes the whole world. Throws std::runtime_error when the data cannot make the world the game
// needs, or when a file cannot be written.
WorldSummary GenerateWorld(const WorldOptions &options);
