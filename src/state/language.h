#pragma once
// The language table: every text the user sees is fetched by number from the loaded language file,
// and the text tables that screens share are refilled from it whenever a language is applied.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "state/countries.h"

struct TSample {
    int32_t Id = 0;
    std::u16string Text;
};

extern std::vector<TSample> LanguageTexts;
// The id of the loaded language (also the country whose flag the language choice shows).
extern int32_t LanguageId;
// Set for the languages whose texts cannot pass through 8-bit strings.
extern bool WideScriptLanguage;

extern std::array<std::u16string, 5> PositionLetters;
extern std::array<std::u16string, 5> PositionNames;
extern std::array<std::u16string, 26> PositionCodeNames;  // 1..25
extern std::array<std::u16string, 14> TraitLongNames;
extern std::array<std::u16string, 14> TraitShortNames;
extern std::array<std::u16string, 9> TacticOptionNames;
extern std::array<std::u16string, 203> CountryNames;  // 202 = no country, empty
struct SortedCountry {
    std::u16string Name;
    int32_t Country = -1;
};
extern std::array<SortedCountry, 203> SortedCountries;
extern std::array<std::u16string, 20> MailSubjects;  // 1..19
extern std::array<std::u16string, 75> MailBodies;    // 1..74

constexpr int CountryNameTextBase = 786;

// Parses a language file held in memory. Every count and length is checked against the size; a
// damaged file gives false and leaves `texts` untouched.
bool ParseLanguageFile(const std::string &bytes, std::vector<TSample> &texts);
// Replaces LanguageTexts with the file's entries; a missing or damaged file leaves the table as it was.
bool LoadLanguageFile(const std::filesystem::path &path);
// Entry 0 of a language file (the language's own name); empty when the file is missing or damaged.
std::u16string ReadLanguageName(const std::filesystem::path &path);
// The path of the language file of a language id.
std::filesystem::path LanguageFilePath(int32_t languageId);
// Text number n of the loaded language; empty beyond the table.
std::u16string GetLanguageText(int n);
// Fills every shared text table from the loaded language (everything but the start menu's captions).
void ApplyLanguageTables();
