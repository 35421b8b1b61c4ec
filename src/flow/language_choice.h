#pragma once
// Which language the game starts in and how the player switches to another one.
#include <cstdint>
#include <optional>
#include <vector>

// The language ids whose files exist, in the order the start menu offers them.
std::vector<int32_t> OfferedLanguageIds();
// The language to start in: the one the settings name when its file exists, else English when
// offered, else the first offered language; nothing when no language file exists at all.
std::optional<int32_t> ChooseStartLanguage(const std::vector<int32_t> &offered);
// Loads and applies the start language, falling back through the offered ones when its file is
// damaged; the id loaded, or nothing when no language could be loaded at all.
std::optional<int32_t> LoadStartLanguage(const std::vector<int32_t> &offered);
// Loads and applies a language; false (and nothing changed) when its file is missing or damaged.
bool LoadAndApplyLanguage(int32_t languageId);
// The player's choice in the start menu: loads and applies it and remembers it in the settings.
bool ChangeLanguage(int32_t languageId);
