// A new game of the largest world the generated files give: every offered country, six human
// coaches, every competition on; from the scan of the club files to the first day. Bound: median
// 200 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "flow/new_game_start.h"
#include "state/fixed_tables.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
NewGameSettings LargestNewGame() {
    NewGameSettings settings;
    for (const OfferedCountry &offered : ScanClubFiles().Offered) settings.Countries.push_back(offered.Country);
    settings.LeagueFormat = TwentyClubDivisions;
    // Clubs of the chosen countries are numbered from 0 in league order, so these lie in several.
    for (int k = 0; k < MaxHumanCoaches; ++k) settings.Coaches.push_back({k * 97, u"Coach", ""});
    return settings;
}

void BM_NewGameOfTheLargestWorld(benchmark::State &state) {
    SetDataRoot(QUORVANEL_GAME_DIR);
    InitFixedTables();
    const NewGameSettings settings = LargestNewGame();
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
