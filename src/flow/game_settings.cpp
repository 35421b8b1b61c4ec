// The new game's copy of the options: every key of "opcoes" but "language" read into the game state.
#include "flow/game_settings.h"

#include <array>

#include "match/match_speeds.h"
#include "state/colour_text.h"
#include "state/game_state.h"
#include "state/settings_file.h"

namespace {
// Nothing, rather than 0, stands for a missing or unreadable number, so each caller can use its
// own default.
std::optional<int32_t> ReadNumberSetting(const SettingsSnapshot &settings, std::string_view key) {
    return ParseWholeNumber(settings.Value(SettingsSection, key));
}

// The 0/1 keys: some count any number but 0 as on, others only 1.
enum class FlagRule { ZeroIsOff, OnlyOneIsOn };

// The member pointer names the field to fill, so one loop can serve all the flags.
struct FlagSetting {
    std::string_view key;
    uint8_t TGameState::*field;
    FlagRule rule;
    uint8_t fallback;
};

// The last column counts only when the key gives no number; a number that is present goes through
// the rule.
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

// The position in this list is the index into PositionColours, so the order matters.
constexpr std::array<std::string_view, 5> ColourKeys = {"cor0", "cor1", "cor2", "cor3", "cor4"};
constexpr Colour FallbackRowColour = 0x0000FF;  // red

// The setting holds an index into the speed table, while the fallback is already a speed and skips
// the table.
int32_t ReadSpeed(const SettingsSnapshot &settings, std::string_view key, SpeedTable table,
                  int32_t fallback) {
    std::optional<int32_t> index = ReadNumberSetting(settings, key);
    return index ? SpeedFromIndex(table, *index) : fallback;
}

uint8_t FlagValue(const SettingsSnapshot &settings, const FlagSetting &setting) {
    std::optional<int32_t> number = ReadNumberSetting(settings, setting.key);
    if (!number) return setting.fallback;
    // With a stored 2, ZeroIsOff gives 1 and OnlyOneIsOn gives 0, so the field holds only 0 or 1.
    return setting.rule == FlagRule::ZeroIsOff ? *number != 0 : *number == 1;
}

// The five row colours stand or fall together: one bad key turns them all red.
void ReadPositionColours(const SettingsSnapshot &settings) {
    // Collected here first, so the game state is written once, with either five read colours or
    // five red ones.
    std::array<Colour, 5> colours{};
    for (std::size_t i = 0; i < ColourKeys.size(); ++i) {
        std::optional<Colour> colour =
            ColourFromText(settings.Value(SettingsSection, ColourKeys[i]));
        if (!colour) {
            // Also overwrites the colours already read: a bad "cor3" turns "cor0" to "cor2" red
            // too.
            colours.fill(FallbackRowColour);
            // Without the stop, a good later key would replace its red again.
            break;
        }
        colours[i] = *colour;
    }
    for (int i = 0; i < 5; ++i) GameState.PositionColours[i] = colours[i];
}
}  // namespace

void ReadGameSettings() {
    // One snapshot serves all the keys, so they come from the same reading of the settings.
    const SettingsSnapshot settings = SettingsSnapshot::Read();
    GameState.MatchSpeed = ReadSpeed(settings, "opvelocidade", SpeedTable::HumanMatches, 800);
    GameState.OtherMatchSpeed =
        ReadSpeed(settings, "opnhvelocidade", SpeedTable::OtherMatches, 600);
    for (const FlagSetting &setting : FlagSettings)
        GameState.*setting.field = FlagValue(settings, setting);
    // These numbers are stored without a range check, and a missing one becomes 0; only AutoSave
    // is limited, after this loop.
    for (const NumberSetting &setting : NumberSettings)
        GameState.*setting.field = ReadNumberSetting(settings, setting.key).value_or(0);
    // The options offer modes 0..3; a larger number means off, a negative one is kept as it is.
    if (GameState.AutoSave > 3) GameState.AutoSave = 0;
    ReadPositionColours(settings);
}
