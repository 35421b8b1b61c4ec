#pragma once
// Whole-file reading and writing for the game's own files. A file is never written in place: the new
// bytes go to a temporary file in the same folder, which replaces the old one only once every byte
// is written and flushed, so a full disk or a crash leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every byte of a regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path &path);
// Replaces the file with bytes through a temporary sibling; false (old file untouched) on failure.
bool WriteFileReplacing(const std::filesystem::path &path, std::string_view bytes);
