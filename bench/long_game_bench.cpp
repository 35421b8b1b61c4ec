// Twenty seasons of the largest world (every offered country, six human coaches, every competition
// on), played headless as the game plays them; then what the long game weighs: the peak memory of
// the process, the size of its save file, the time to save and load that file through the game,
// and beside them the time to write and read the same bytes raw (no checks, no records). Run by
// hand: the twenty seasons take a minute or more.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "flow/save_game.h"
#include "largest_game.h"
#include "state/random.h"

namespace {
constexpr int Seasons = 20;

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

template <typename Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// The bytes written whole and synced, as the game's save syncs them.
bool WriteRaw(const std::filesystem::path &path, const std::string &bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool ok = done == bytes.size() && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

std::string ReadRaw(const std::filesystem::path &path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return {};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes.resize(done);
    return bytes;
}

void BM_TwentySeasonsOfTheLargestWorld(benchmark::State &state) {
    SetClockReseedEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "quorvanel-long-game-bench";
    for (auto _ : state) {
        SeedRandom(2010);
        const ScreenRequest first = bench::StartLargestGame();
        if (first.Screen == ScreenId::None) {
            state.SkipWithError("the new game was not built");
            return;
        }
        const double played = Seconds([&] {
            bench::PlayToTheSeasonEnd(first);
            while (GameState.Season <= Seasons) bench::PlaySeasonFromTheSummary();
        });
        std::filesystem::create_directories(folder / "sav");
        SetDataRoot(folder);
        const std::filesystem::path save = SaveFilePath("long.s10");
        bool saved = false;
        const double saveSeconds = Seconds([&] { saved = WriteSaveFile(save); });
        LoadOutcome outcome = LoadOutcome::CannotOpen;
        const double loadSeconds = Seconds([&] { outcome = LoadSavedGame("long.s10"); });
        if (!saved || outcome != LoadOutcome::Loaded) {
            state.SkipWithError("the long game did not save and load");
            return;
        }
        std::string bytes;
        const double rawReadSeconds = Seconds([&] { bytes = ReadRaw(save); });
        const std::filesystem::path raw = folder / "raw.bin";
        bool written = false;
        const double rawWriteSeconds = Seconds([&] { written = WriteRaw(raw, bytes); });
        if (!written) {
            state.SkipWithError("the raw bytes were not written");
            return;
        }
        const double mib = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
        std::printf("after %d seasons: peak memory %.1f MiB, save file %.1f MiB (%zu bytes), %zu players\n", Seasons,
                    PeakMemoryMiB(), mib, bytes.size(), Players.size() - 1);
        std::printf("save %.3f s (raw write %.3f s), load %.3f s (raw read %.3f s); seasons played in %.1f s\n",
                    saveSeconds, rawWriteSeconds, loadSeconds, rawReadSeconds, played);
        state.counters["peak_MiB"] = PeakMemoryMiB();
        state.counters["save_MiB"] = mib;
        state.counters["save_s"] = saveSeconds;
        state.counters["raw_write_s"] = rawWriteSeconds;
        state.counters["load_s"] = loadSeconds;
        state.counters["raw_read_s"] = rawReadSeconds;
        state.counters["seasons_s"] = played;
    }
    std::filesystem::remove_all(folder);
}
}  // namespace

BENCHMARK(BM_TwentySeasonsOfTheLargestWorld)->Unit(benchmark::kSecond)->Iterations(1);
