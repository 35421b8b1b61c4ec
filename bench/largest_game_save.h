#pragma once
// The save of the largest world after twenty seasons, made once by the headless season runner and
// kept in the build folder (build/bench_data) for the benchmarks that read a long game's histories.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "flow/language_choice.h"
#include "largest_game.h"
#include "state/save_file.h"

namespace bench {

constexpr int LongGameSeasons = 20;

inline std::filesystem::path LongGameSavePath() {
    return std::filesystem::path(QUORVANEL_GAME_DIR) / ".." / "bench_data" / "largest_20_seasons.s10";
}

// Loads the kept save, or plays the twenty seasons and keeps them; English texts loaded.
inline bool LoadLongGame() {
    SetDataRoot(QUORVANEL_GAME_DIR);
    InitFixedTables();
    LoadAndApplyLanguage(97);
    const std::filesystem::path path = LongGameSavePath();
    if (std::filesystem::exists(path) && ReadSaveFile(path) == LoadOutcome::Loaded) return true;
    const auto start = std::chrono::steady_clock::now();
    const ScreenRequest first = StartLargestGame();
    if (first.Screen == ScreenId::None) return false;
    PlayToTheSeasonEnd(first);
    for (int s = 1; s < LongGameSeasons; ++s) PlaySeasonFromTheSummary();
    std::filesystem::create_directories(path.parent_path());
    const bool written = WriteSaveFile(path);
    std::printf("made the save of %d seasons of the largest world in %.0f s\n", LongGameSeasons,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return written && ReadSaveFile(path) == LoadOutcome::Loaded;
}

}  // namespace bench
