// Saving and loading a large synthetic game: 60,000 players, 3,000 clubs and 200,000 history rows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "state/file_io.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "state/tables.h"

namespace {
// A game a load takes back: every index within its table, a day and a season of the calendar.
void BuildLargeGame() {
    // Both benchmarks build the game in the same process, and resize keeps rows already there, so
    // the reset comes before the sizes.
    ResetGame();
    GameState.FormatTag = 10;
    GameState.Season = 1;
    GameState.CurrentDay = 1;
    GameState.LeagueFormat = 2;
    GameState.ClubCount = 3000;
    Players.resize(60000);
    // Strengths run through 0 to 99 and start again, so player 250 gets 50.
    for (std::size_t i = 0; i < Players.size(); ++i) Players[i].Strength = static_cast<int32_t>(i % 100);
    Teams.resize(3000);
    Coaches.resize(3006);
    Finances.resize(3000);
    Fixtures.resize(20000);
    // From here down, leaving out the one competition, the sizes add up to the 200,000 history
    // rows: 60,000 + 60,000 + 20,000 + 40,000 + 2,000 + 10,000 + 8,000.
    PastResults.resize(60000);
    Competitions.resize(1);
    PlayerSeasons.resize(60000);
    CompetitionGoals.resize(20000);
    CompetitionGames.resize(40000);
    MatchReports.resize(2000);
    StarterRatings.resize(10000);
    Transfers.resize(8000);
}

// Comes before SaveFilePath in both benchmarks, so that the save path is worked out with this
// folder as the data root.
std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / "quorvanel-save-bench";
    std::filesystem::create_directories(folder / "sav");
    SetDataRoot(folder);
    return folder;
}

void SetBytesProcessed(benchmark::State &state, const std::filesystem::path &file) {
    // file_size throws on a missing file, so this runs after the save was written.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(file)));
}

void BM_SaveLargeGame(benchmark::State &state) {
    BenchFolder();
    BuildLargeGame();
    auto path = SaveFilePath("bench.s10");
    for (auto _ : state) benchmark::DoNotOptimize(WriteSaveFile(path));
    SetBytesProcessed(state, path);
}

void BM_LoadLargeGame(benchmark::State &state) {
    BenchFolder();
    BuildLargeGame();
    auto path = SaveFilePath("bench.s10");
    // Written once ahead of the loop, so the timing covers reading alone.
    WriteSaveFile(path);
    for (auto _ : state)
        if (ReadSaveFile(path) != LoadOutcome::Loaded) state.SkipWithError("the large game was refused");
    SetBytesProcessed(state, path);
}
}  // namespace

BENCHMARK(BM_SaveLargeGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargeGame)->Unit(benchmark::kMillisecond);
