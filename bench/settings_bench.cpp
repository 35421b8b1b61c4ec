// A new game's copy of the options from a settings file of the largest size the game reads, and from
// one far beyond it (refused by its size).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "flow/game_settings.h"
#include "state/paths.h"
#include "state/settings_file.h"

namespace {
// Every key of the options, then comment lines up to `size` bytes.
void WriteSettingsFile(std::uintmax_t size) {
    auto folder = std::filesystem::temp_directory_path() / "quorvanel-settings-bench";
    std::filesystem::create_directories(folder);
    SetDataRoot(folder);
    std::string text =
        "[opcoes]\nlanguage=97\nopvelocidade=5\nopnhvelocidade=6\nopintervalo=0\nop_verpenalty=1\n"
        "opvertrocatecnicos=1\nopsom=0\nopcontrato=1\nopcornalista=1\nopnegrito=1\nopescalacao=1\n"
        "opsalvar=2\nopemails=3\nopver41=1\nopver42=7\nopver61=-3\nopver62=12\ncor0=clNavy\n"
        "cor1=$00123456\ncor2=clwhite\ncor3=$ff\ncor4=clMoneyGreen\n";
    const std::string comment = "; " + std::string(77, '-') + "\n";
    while (text.size() + comment.size() <= size) text += comment;
    std::ofstream(SettingsFilePath(), std::ios::binary | std::ios::trunc) << text;
}

void BM_ReadGameSettings(benchmark::State &state) {
    WriteSettingsFile(static_cast<std::uintmax_t>(state.range(0)));
    for (auto _ : state) ReadGameSettings();
    std::filesystem::remove(SettingsFilePath());
}
}  // namespace

BENCHMARK(BM_ReadGameSettings)
    ->Arg(4 << 10)
    ->Arg(MaxSettingsFileSize)
    ->Arg(100 << 20)
    ->Unit(benchmark::kMicrosecond);
