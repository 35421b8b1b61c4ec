/*
 * Runs a program through the shell and reads back what it left on disk. RunTool gives only the
 * exit code; ReadFileBytes and FilesUnder serve to compare the results.
 */
#include "support/run_tool.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace {

// Single quotes keep every character as it is; a quote itself is closed, escaped and reopened.
std::string Quoted(const std::string &text) {
    // The text it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

int RunTool(const std::string &program, const std::vector<std::string> &arguments) {
    std::string command = Quoted(program);
    for (const std::string &argument : arguments) command += " " + Quoted(argument);
    command += " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code is meaningful only after a normal exit; a failed start of the shell or death
    // by signal gives -1.
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string ReadFileBytes(const std::filesystem::path &path) {
    // A file that cannot be opened reads as empty.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path &folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), folder));
    // Directory order is unspecified; sorted relative paths let two folders be compared directly.
    std::sort(files.begin(), files.end());
    return files;
}
