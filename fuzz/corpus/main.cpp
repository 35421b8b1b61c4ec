// Makes the seed corpus of every fuzz target from what the build made and the game's own writers:
//   fuzz_corpus --game-dir <build>/game --out <build>/fuzz/corpus
// gives <out>/<target name>/ per target. Each seed is one that the game reads as sound.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "sample_games.h"
#include "sample_settings.h"
#include "state/club_file.h"
#include "state/language.h"
#include "state/national_team_file.h"
#include "state/team_file_io.h"

namespace fs = std::filesystem;

namespace {
std::vector<fs::path> FilesEndingIn(const fs::path &folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == extension) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// About `count` files taken at even steps through the sorted list, so that the seeds span the
// countries of the generated world.
std::vector<fs::path> Spread(const std::vector<fs::path> &files, std::size_t count) {
    std::vector<fs::path> picked;
    const std::size_t step = std::max<std::size_t>(1, files.size() / count);
    for (std::size_t i = 0; i < files.size() && picked.size() < count; i += step) picked.push_back(files[i]);
    return picked;
}

using Accepts = std::function<bool(const fs::path &)>;

// Copies the files into the folder; the first one the game's reader refuses is the fault.
std::string CopySeeds(const std::vector<fs::path> &files, const fs::path &folder, const Accepts &accepts) {
    if (files.empty()) return "no seed files for " + folder.filename().string();
    for (const fs::path &file : files) {
        if (!accepts(file)) return "the reader refuses " + file.string();
        fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
    }
    return {};
}

std::string MakeCorpus(const fs::path &gameDir, const fs::path &out) {
    auto folder = [&out](const char *target) {
        fs::path path = out / target;
        fs::create_directories(path);
        return path;
    };
    fs::remove_all(out);
    std::string fault = WriteSampleSaves(folder("save_file_fuzz"));
    if (fault.empty())
        fault = CopySeeds(FilesEndingIn(out / "save_file_fuzz", ".s10"), folder("save_preview_fuzz"),
                          [](const fs::path &) { return true; });  // read back as they were written
    if (fault.empty()) fault = WriteSampleSettings(folder("settings_file_fuzz"));
    if (fault.empty()) fault = WriteSampleSettings(folder("settings_values_fuzz"));
    if (fault.empty())
        fault = CopySeeds(FilesEndingIn(gameDir / "languages", ".lqt"), folder("language_file_fuzz"),
                          [](const fs::path &file) { return LoadLanguageFile(file); });
    if (fault.empty())
        fault = CopySeeds(Spread(FilesEndingIn(gameDir / "teams", ".tmz"), 12), folder("club_file_fuzz"),
                          [](const fs::path &file) { return static_cast<bool>(ReadClubFile(file)); });
    if (fault.empty())
        fault = CopySeeds(Spread(FilesEndingIn(gameDir / "teams" / "selecoes", ".s10"), 6),
                          folder("national_team_file_fuzz"),
                          [](const fs::path &file) { return static_cast<bool>(ReadNationalTeamFile(file)); });
    return fault;
}
}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() != 4 || args[0] != "--game-dir" || args[2] != "--out") {
        std::fprintf(stderr, "usage: fuzz_corpus --game-dir <game folder> --out <corpus folder>\n");
        return 2;
    }
    try {
        std::string fault = MakeCorpus(fs::path(args[1]), fs::path(args[3]));
        if (fault.empty()) return 0;
        std::fprintf(stderr, "fuzz_corpus: %s\n", fault.c_str());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fuzz_corpus: %s\n", error.what());
    }
    return 1;
}
