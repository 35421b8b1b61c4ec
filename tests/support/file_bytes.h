#pragma once
#include <filesystem>
#include <string>

// The whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path &path);
void WriteFileBytes(const std::filesystem::path &path, const std::string &bytes);
