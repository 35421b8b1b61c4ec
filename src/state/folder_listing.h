#pragma once
// A folder's files as the game lists them ("teams/*.tmz", "sav/*.s10"): sorted by name with ASCII
// letters compared without case, so that team indexes and lists come out the same on every machine.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The names (without folder) of the regular files of the folder whose extension is `extension`
// (".tmz"), the case of the extension aside; empty when the folder cannot be read. Names equal but
// for case keep byte order between them.
std::vector<std::string> ListFilesByName(const std::filesystem::path &folder, std::string_view extension);
