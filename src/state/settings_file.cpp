#include "state/settings_file.h"

#include <array>
#include <charconv>
#include <system_error>

#include "state/colour_text.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/ini_file.h"
#include "state/match_speeds.h"
#include "state/paths.h"

namespace fs = std::filesystem;

fs::path SettingsFilePath() { return DataPath(SettingsFileName); }

std::string ReadSetting(std::string_view section, std::string_view key) {
    try {
        std::optional<std::string> text = ReadWholeFile(SettingsFilePath());
        if (!text) return std::string(SettingNotFound);
        return FindIniValue(*text, section, key).value_or(std::string(SettingNotFound));
    } catch (...) {
        return std::string(SettingNotFound);
    }
}

void WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsWritableIniEntry(section, key, value)) return;
    try {
        fs::path path = SettingsFilePath();
        std::optional<std::string> text = ReadWholeFile(path);
        std::error_code error;
        // A file that is there but cannot be read is left alone rather than replaced by one key.
        if (!text && (fs::exists(path, error) || error)) return;
        WriteFileReplacing(path, SetIniValue(text.value_or(std::string()), section, key, value));
    } catch (...) {
    }
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    if (text.size() >= 2 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

namespace {
std::optional<int32_t> ReadNumberSetting(std::string_view key) {
    return ParseWholeNumber(ReadSetting(SettingsSection, key));
}

// The 0/1 keys: some count any number but 0 as on, others only 1.
enum class FlagRule { ZeroIsOff, OnlyOneIsOn };

struct FlagSetting {
    std::string_view key;
    uint8_t TGameState::*field;
    FlagRule rule;
    uint8_t fallback;
};

constexpr std::array<FlagSetting, 8> FlagSettings = {{
    {"opintervalo", &TGameState::HalfTimeBreak, FlagRule::ZeroIsOff, 1},
    {"op_verpenalty", &TGameState::WatchShootouts, FlagRule::OnlyOneIsOn, 0},
    {"opvertrocatecnicos", &TGameState::ShowCoachChanges, FlagRule::ZeroIsOff, 0},
    {"opsom", &TGameState::SoundOn, FlagRule::ZeroIsOff, 1},
    {"opcontrato", &TGameState::AutoRenewContracts, FlagRule::ZeroIsOff, 0},
    {"opcornalista", &TGameState::ColourByPosition, FlagRule::OnlyOneIsOn, 0},
    {"opnegrito", &TGameState::BoldHomeEvents, FlagRule::OnlyOneIsOn, 0},
    {"opescalacao", &TGameState::KeepLineup, FlagRule::ZeroIsOff, 0},
}};

struct NumberSetting {
    std::string_view key;
    int32_t TGameState::*field;
};

constexpr std::array<NumberSetting, 6> NumberSettings = {{
    {"opsalvar", &TGameState::AutoSave},
    {"opemails", &TGameState::ContractMails},
    {"opver41", &TGameState::ContinuousMinutes},
    {"opver42", &TGameState::Option42},
    {"opver61", &TGameState::Option61},
    {"opver62", &TGameState::Option62},
}};

constexpr std::array<std::string_view, 5> ColourKeys = {"cor0", "cor1", "cor2", "cor3", "cor4"};
constexpr Colour FallbackRowColour = 0x0000FF;  // red

int32_t ReadSpeed(std::string_view key, SpeedTable table, int32_t fallback) {
    std::optional<int32_t> index = ReadNumberSetting(key);
    return index ? SpeedFromIndex(table, *index) : fallback;
}

uint8_t FlagValue(const FlagSetting &setting) {
    std::optional<int32_t> number = ReadNumberSetting(setting.key);
    if (!number) return setting.fallback;
    return setting.rule == FlagRule::ZeroIsOff ? *number != 0 : *number == 1;
}

// The five row colours stand or fall together: one bad key turns them all red.
void ReadPositionColours() {
    std::array<Colour, 5> colours{};
    for (std::size_t i = 0; i < ColourKeys.size(); ++i) {
        std::optional<Colour> colour = ColourFromText(ReadSetting(SettingsSection, ColourKeys[i]));
        if (!colour) {
            colours.fill(FallbackRowColour);
            break;
        }
        colours[i] = *colour;
    }
    for (int i = 0; i < 5; ++i) GameState.PositionColours[i] = colours[i];
}
}  // namespace

void ReadGameSettings() {
    GameState.MatchSpeed = ReadSpeed("opvelocidade", SpeedTable::HumanMatches, 800);
    GameState.OtherMatchSpeed = ReadSpeed("opnhvelocidade", SpeedTable::OtherMatches, 600);
    for (const FlagSetting &setting : FlagSettings) GameState.*setting.field = FlagValue(setting);
    for (const NumberSetting &setting : NumberSettings)
        GameState.*setting.field = ReadNumberSetting(setting.key).value_or(0);
    // The options offer modes 0..3; a larger number means off, a negative one is kept as it is.
    if (GameState.AutoSave > 3) GameState.AutoSave = 0;
    ReadPositionColours();
}
