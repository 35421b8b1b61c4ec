/*
 * Writes two settings files, one put together key by key with the game's own ini writer and one
 * copied from fixed text full of odd cases. The first grows through SetIniValue, each call taking
 * the text so far and giving back the changed one. Both end in WriteText, and the first write that
 * fails stops the run.
 */
#include "sample_settings.h"

#include <array>
#include <fstream>
#include <string_view>
#include <utility>

#include "state/colour_text.h"
#include "state/ini_file.h"
#include "state/settings_file.h"

namespace {
using Entry = std::pair<std::string_view, std::string_view>;
constexpr std::array<Entry, 20> OptionEntries = {{
    {"language", "97"},        {"site", "http://localhost/"}, {"opvelocidade", "2"},
    {"opnhvelocidade", "1"},   {"opintervalo", "1"},          {"op_verpenalty", "0"},
    {"opvertrocatecnicos", "0"}, {"opsom", "1"},              {"opcontrato", "0"},
    {"opcornalista", "1"},     {"opnegrito", "1"},            {"opescalacao", "0"},
    {"opsalvar", "2"},         {"opemails", "1"},             {"opver41", "0"},
    {"opver42", "1"},          {"opver61", "0"},              {"opver62", "1"},
    {"cor0", "clRed"},         {"cor1", "clNavy"},
}};

std::string OptionsText() {
    std::string text;
    for (auto [key, value] : OptionEntries) text = SetIniValue(text, SettingsSection, key, value);
    // These three colours go through ColourToText, so the file holds them in the form the game
    // writes.
    text = SetIniValue(text, SettingsSection, "cor2", ColourToText(0x00A0B0C0));
    text = SetIniValue(text, SettingsSection, "cor3", ColourToText(0x0000FF00));
    return SetIniValue(text, SettingsSection, "cor4", ColourToText(0x00FF0000));
}

// Here opsom=0 and opintervalo=0 stand under other sections, the options section is in capitals,
// and 2147483648 is one more than a signed 32-bit number holds.
constexpr std::string_view EditedText =
    "; written by hand\r\n"
    "[janela]\r\n"
    "opsom=0\r\n"
    "\r\n"
    "[OPCOES]\r\n"
    "Language = \"154\"\r\n"
    "opvelocidade=+3\r\n"
    "opnhvelocidade=-1\r\n"
    "opsalvar=99\r\n"
    "opemails=2147483648\r\n"
    "opsom=\r\n"
    "cor0=$00ff00ff\r\n"
    "cor1=clPurple\r\n"
    "cor2=$1\r\n"
    "cor3=blue\r\n"
    "cor4=clWhite\r\n"
    "unknown=1\r\n"
    "[outra]\r\n"
    "opintervalo=0\r\n";

bool WriteText(const std::filesystem::path &path, std::string_view text) {
    // Binary mode keeps the CR LF line ends as they are on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // The flush brings out a failed write while it can still be reported.
    return static_cast<bool>(out.flush());
}
}  // namespace

std::string WriteSampleSettings(const std::filesystem::path &folder) {
    for (const auto &[name, text] : {std::pair<const char *, std::string>{"options.ini", OptionsText()},
                                     {"edited.ini", std::string(EditedText)}})
        if (!WriteText(folder / name, text)) return "cannot write " + (folder / name).string();
    return {};
}
