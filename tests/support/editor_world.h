#pragma once
// What the editor's tests share: the bytes of every file under a folder, to see which files an
// edit touched, and the lookups of a loaded club by its file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "editor/editor_tables.h"
#include "editor/player_commands.h"

// Every regular file under the folder (sub-folders included), by its path relative to it.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path &folder);
// The paths whose bytes differ between two snapshots, or that only one of them holds.
std::map<std::string, bool> ChangedFiles(const std::map<std::string, std::string> &before,
                                         const std::map<std::string, std::string> &after);
// The index of the club loaded from or created as `fileName`; -1 when there is none.
int32_t ClubOfFile(const EditorTables &tables, const std::string &fileName);
// An outfield player of the fields' defaults with this name.
PlayerFields Outfielder(std::u16string name, int32_t nationality, int32_t position = 3);
