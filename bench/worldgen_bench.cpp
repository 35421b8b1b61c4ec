// Generating the whole world (every club and national-team file, the crest list) must stay well
// under 10 s, since the build runs it whenever a name table changes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "world_generator.h"

namespace fs = std::filesystem;

static void BM_GenerateWorld(benchmark::State &state) {
    fs::path folder = fs::temp_directory_path() / ("worldgen-bench-" + std::to_string(::getpid()));
    WorldOptions options;
    options.dataFolder = fs::path(QUORVANEL_SOURCE_DIR) / "data";
    options.gameFolder = folder / "game";
    options.crestManifest = folder / "crests.tsv";
    int files = 0;
    for (auto _ : state) {
        WorldSummary summary = GenerateWorld(options);
        files = summary.clubFiles + summary.nationalTeamFiles;
    }
    fs::remove_all(folder);
    state.counters["files"] = files;
    state.counters["limit_s"] = 10;
}
BENCHMARK(BM_GenerateWorld)->Unit(benchmark::kMillisecond)->Iterations(3);
