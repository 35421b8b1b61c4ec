#pragma once
// Running our generator programs from tests and looking at what they wrote.
#include <filesystem>
#include <string>
#include <vector>

// Runs a program with its arguments (each passed as it stands, never read by a shell) and its
// output discarded; gives the program's exit code, or -1 when it could not run.
int RunTool(const std::string &program, const std::vector<std::string> &arguments);

// The bytes of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path &path);

// Every file under a folder, as paths relative to it, sorted.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path &folder);
