// One whole headless season of the largest world (every offered country, six human coaches, every
// competition on): every day's match day, bookkeeping and settling, Continue with its stage
// transitions and between-round work, the new season's first day and the rollover at its end. The
// season timed is 2014, whose year has both club cups, the club world tournament and the world
// tournament; the four before it are played once to reach it and saved, and each run starts from
// that save. Bound: 2 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "flow/save_game.h"
#include "largest_game.h"
#include "state/random.h"

namespace {
constexpr int TimedSeason = 5;
constexpr double LimitSeconds = 2.0;

void BM_SeasonOfTheLargestWorld(benchmark::State &state) {
    SetClockReseedEnabled(false);
    SeedRandom(2010);
    ScreenRequest next = bench::StartLargestGame();
    if (next.Screen == ScreenId::None) {
        state.SkipWithError("the new game was not built");
        return;
    }
    bench::PlayToTheSeasonEnd(next);
    while (GameState.Season < TimedSeason) bench::PlaySeasonFromTheSummary();
    const auto folder = std::filesystem::temp_directory_path() / "quorvanel-season-bench";
    std::filesystem::create_directories(folder / "sav");
    SetDataRoot(folder);
    if (!WriteSaveFile(SaveFilePath("season.s10"))) {
        state.SkipWithError("the save was not written");
        return;
    }
    std::vector<double> seconds;
    uint64_t seed = 2014;
    for (auto _ : state) {
        if (LoadSavedGame("season.s10") != LoadOutcome::Loaded) {
            state.SkipWithError("the save was not loaded");
            return;
        }
        SeedRandom(seed++);
        const auto start = std::chrono::steady_clock::now();
        bench::PlaySeasonFromTheSummary();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
    }
    std::filesystem::remove_all(folder);
    state.counters["clubs"] = GameState.ClubCount + GameState.ForeignClubCount;
    state.counters["players"] = static_cast<double>(Players.size() - 1);
    state.counters["fastest_s"] = *std::min_element(seconds.begin(), seconds.end());
    state.counters["limit_s"] = LimitSeconds;
}
}  // namespace

BENCHMARK(BM_SeasonOfTheLargestWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
