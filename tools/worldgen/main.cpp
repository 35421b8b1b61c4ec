// worldgen: writes our game world into a game folder, or checks one.
//   worldgen --data DIR --out GAMEDIR [--crests FILE] [--file-list FILE]
//   worldgen --validate GAMEDIR
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "world_generator.h"
#include "world_validator.h"

namespace {
// Exit code 2 marks a wrong command line; 1 is left for a failed check or an exception.
int Usage() {
    std::fprintf(stderr,
                 "usage: worldgen --data DIR --out GAMEDIR [--crests FILE] [--file-list FILE]\n"
                 "       worldgen --validate GAMEDIR\n");
    return 2;
}

// The summary and the verdict go to stdout and the problems to stderr, so a script can separate
// them or rely on the exit code alone.
int Validate(const std::string &folder) {
    ValidationReport report = ValidateWorld(folder);
    for (const std::string &line : report.summary) std::printf("%s\n", line.c_str());
    for (const std::string &line : report.problems)
        std::fprintf(stderr, "problem: %s\n", line.c_str());
    std::printf("%s\n", report.Passed() ? "world passes" : "world FAILS");
    return report.Passed() ? 0 : 1;
}

// Needs --data and --out in the map, as at() throws without them; main checks this first. The
// optional paths keep their WorldOptions defaults when not given.
int Generate(const std::map<std::string, std::string> &args) {
    WorldOptions options;
    options.dataFolder = args.at("--data");
    options.gameFolder = args.at("--out");
    if (args.count("--crests")) options.crestManifest = args.at("--crests");
    if (args.count("--file-list")) options.fileList = args.at("--file-list");
    WorldSummary summary = GenerateWorld(options);
    std::printf("worldgen: %d club files, %d national-team files\n", summary.clubFiles,
                summary.nationalTeamFiles);
    return 0;
}
}  // namespace

int main(int argc, char **argv) {
    std::map<std::string, std::string> args;
    // Arguments are read as name and value pairs, and a repeated name keeps its last value. The
    // bound i + 1 stops before a name without a value.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    // argc counts the program name, so an even argc means that some name lacks its value.
    if (argc % 2 == 0) return Usage();
    try {
        if (args.count("--validate")) return Validate(args["--validate"]);
        if (!args.count("--data") || !args.count("--out")) return Usage();
        return Generate(args);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "worldgen: %s\n", error.what());
        return 1;
    }
}
