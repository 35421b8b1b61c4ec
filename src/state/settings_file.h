#pragma once
// The user's preferences: "quorvanel.ini" in the data root, section "opcoes", every value text.
// Every read and write opens the file anew; nothing is cached, so the next new game sees each change.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view SettingsFileName = "quorvanel.ini";
inline constexpr std::string_view SettingsSection = "opcoes";
// What ReadSetting returns for a missing file, section or key; it converts to no number.
inline constexpr std::string_view SettingNotFound = "nofound";
// A settings file larger than this is not one the game wrote: it is refused by its size, before
// any of it is read, so every key reads as missing and no write replaces it.
inline constexpr std::uintmax_t MaxSettingsFileSize = 1 << 20;

// Where the settings file lives: the data root.
std::filesystem::path SettingsFilePath();
// The value of key in section, or "nofound" when the file, the section or the key is missing.
std::string ReadSetting(std::string_view section, std::string_view key);
// The settings file read once, for a caller that takes many keys at a time.
class SettingsSnapshot {
public:
    // Reads the file now; a missing, unreadable or oversized file gives a snapshot without keys.
    static SettingsSnapshot Read();
    // As ReadSetting, from the text as it was read.
    std::string Value(std::string_view section, std::string_view key) const;

private:
    std::optional<std::string> text_;
};
// Writes one key, creating the file when absent; every failure is swallowed (the game goes on
// with the value it already holds).
void WriteSetting(std::string_view section, std::string_view key, std::string_view value);

// The integer conversion of a setting's text: an optional sign and decimal digits that fit in 32
// bits, nothing else (no blanks, no hexadecimal, no trailing letters).
std::optional<int32_t> ParseWholeNumber(std::string_view text);
