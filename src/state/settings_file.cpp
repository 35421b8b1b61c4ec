#include "state/settings_file.h"

#include <charconv>
#include <system_error>

#include "state/colour_text.h"
#include "state/file_io.h"
#include "state/ini_file.h"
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
