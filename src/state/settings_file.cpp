#include "state/settings_file.h"

#include <array>
#include <charconv>
#include <fstream>
#include <system_error>

#include "state/colour_text.h"
#include "state/file_io.h"
#include "state/ini_file.h"
#include "state/paths.h"

namespace fs = std::filesystem;

namespace {
// The file's text when it is a regular file within the cap. The size is checked before the first
// byte is read, and again while reading, for a file that grows meanwhile.
std::optional<std::string> ReadSettingsText(const fs::path &path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MaxSettingsFileSize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    std::array<char, 1 << 14> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxSettingsFileSize) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return text;
}
}  // namespace

fs::path SettingsFilePath() { return DataPath(SettingsFileName); }

SettingsSnapshot SettingsSnapshot::Read() {
    SettingsSnapshot snapshot;
    try {
        snapshot.text_ = ReadSettingsText(SettingsFilePath());
    } catch (...) {
        snapshot.text_.reset();
    }
    return snapshot;
}

std::string SettingsSnapshot::Value(std::string_view section, std::string_view key) const {
    try {
        if (!text_) return std::string(SettingNotFound);
        return FindIniValue(*text_, section, key).value_or(std::string(SettingNotFound));
    } catch (...) {
        return std::string(SettingNotFound);
    }
}

std::string ReadSetting(std::string_view section, std::string_view key) {
    return SettingsSnapshot::Read().Value(section, key);
}

void WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsWritableIniEntry(section, key, value)) return;
    try {
        fs::path path = SettingsFilePath();
        std::optional<std::string> text = ReadSettingsText(path);
        std::error_code error;
        // A file that is there but cannot be read (or is too large) is left alone rather than
        // replaced by one key.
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
