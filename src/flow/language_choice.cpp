#include "flow/language_choice.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/paths.h"
#include "state/settings_file.h"

namespace {
constexpr int32_t EnglishLanguageId = 97;

bool LanguageFileExists(int32_t id) {
    std::error_code error;
    return std::filesystem::is_regular_file(LanguageFilePath(id), error);
}
}  // namespace

std::vector<int32_t> OfferedLanguageIds() {
    std::vector<int32_t> offered;
    for (int32_t id : LanguageIds)
        if (LanguageFileExists(id)) offered.push_back(id);
    return offered;
}

std::optional<int32_t> ChooseStartLanguage(const std::vector<int32_t> &offered) {
    // The key comes from a file the user may edit: only a plain number names a language file.
    std::string setting = ReadSetting(SettingsSection, "language");
    if (IsPlainNumber(setting)) {
        int32_t id = std::stoi(setting);
        if (LanguageFileExists(id)) return id;
    }
    if (offered.empty()) return std::nullopt;
    // English when its file is there, so that a first start reads a language most players know.
    for (int32_t id : offered)
        if (id == EnglishLanguageId) return id;
    return offered.front();
}

bool LoadAndApplyLanguage(int32_t languageId) {
    if (!LoadLanguageFile(LanguageFilePath(languageId))) return false;
    LanguageId = languageId;
    ApplyLanguageTables();
    return true;
}

std::optional<int32_t> LoadStartLanguage(const std::vector<int32_t> &offered) {
    std::optional<int32_t> chosen = ChooseStartLanguage(offered);
    if (chosen && LoadAndApplyLanguage(*chosen)) return chosen;
    for (int32_t id : offered)
        if (LoadAndApplyLanguage(id)) return id;
    return std::nullopt;
}

bool ChangeLanguage(int32_t languageId) {
    if (!LoadAndApplyLanguage(languageId)) return false;
    WriteSetting(SettingsSection, "language", std::to_string(languageId));
    return true;
}
