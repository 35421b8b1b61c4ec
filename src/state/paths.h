#pragma once
// Every file the game reads or writes lives under the data root, the folder of the executable.
// Paths are built here only; a Windows-style separator in a relative path is read as a folder.
#include <filesystem>
#include <string>
#include <string_view>

void SetDataRoot(const std::filesystem::path &root);
const std::filesystem::path &DataRoot();
// DataRoot() / relative, with any '\' of the relative path read as a folder separator.
std::filesystem::path DataPath(std::string_view relative);

// A name the user types that becomes a file name (a save or club file): letters, digits, blank, '-',
// '_' and '.', not starting with '.', at most 255 bytes. Such a name can never leave its folder.
bool IsSafeFileName(std::string_view name);
// A name found in a folder listing or a record that must name a file of that folder: not empty,
// not "." or "..", no folder separator and no NUL.
bool IsPlainFileName(std::string_view name);
// A name read from a file that selects a file (the language key): a plain number only.
bool IsPlainNumber(std::string_view text);
