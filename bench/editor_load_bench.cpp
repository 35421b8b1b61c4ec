// The team editor's load of the whole generated world: every club file and national-team file of
// the game folder's teams/, as the loading screen reads them. Bound: median 300 ms.
#include <benchmark/benchmark.h>

#include "editor/editor_load.h"
#include "state/paths.h"

namespace {
void BM_EditorLoadOfTheGeneratedWorld(benchmark::State &state) {
    SetDataRoot(QUORVANEL_GAME_DIR);
    EditorTables tables;
    EditorLoadReport report;
    for (auto _ : state) {
        report = LoadEditorTables(tables);
        benchmark::DoNotOptimize(tables.Clubs.data());
    }
    if (report.ClubsLoaded == 0) state.SkipWithError("no club file in the game folder");
    state.counters["clubs"] = report.ClubsLoaded;
    state.counters["national_teams"] = report.NationalTeamsLoaded;
    state.counters["skipped"] = static_cast<double>(report.Skipped.size());
}
}  // namespace

BENCHMARK(BM_EditorLoadOfTheGeneratedWorld)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)
    ->ReportAggregatesOnly(true);
