// A new game of the largest world the generated files give: every offered country, six human
// coaches, every competition on; from the scan of the club files to the first day. Bound: median
// 200 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "largest_game.h"
#include "state/fixed_tables.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
void BM_NewGameOfTheLargestWorld(benchmark::State &state) {
    SetDataRoot(QUORVANEL_GAME_DIR);
    InitFixedTables();
    const NewGameSettings settings = bench::LargestNewGame();
    for (auto _ : state) {
        SeedRandom(7);
        const WorldBuildResult result = StartNewGameWithSettingsFile(settings);
        if (!result.Built) {
            state.SkipWithError("the new game was not built");
            return;
        }
        benchmark::DoNotOptimize(Players.data());
    }
    state.counters["clubs"] = GameState.ClubCount + GameState.ForeignClubCount;
    state.counters["players"] = static_cast<double>(Players.size() - 1);
}
}  // namespace

BENCHMARK(BM_NewGameOfTheLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)
    ->ReportAggregatesOnly(true);
