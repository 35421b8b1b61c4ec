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

// Where the settings file lives: the data root.
std::filesystem::path SettingsFilePath();
// The value of key in section, or "nofound" when the file, the section or the key is missing.
std::string ReadSetting(std::string_view section, std::string_view key);
// Writes one key, creating the file when absent; every failure is swallowed (the game goes on
// with the value it already holds).
void WriteSetting(std::string_view section, std::string_view key, std::string_view value);

// The integer conversion of a setting's text: an optional sign and decimal digits that fit in 32
// bits, nothing else (no blanks, no hexadecimal, no trailing letters).
std::optional<int32_t> ParseWholeNumber(std::string_view text);
