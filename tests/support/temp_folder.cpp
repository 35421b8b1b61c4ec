/*
 * Names a folder by label, process id and a running counter, so parallel test processes and nested
 * folders stay apart.
 */
#include "support/temp_folder.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

TempFolder::TempFolder(std::string_view label) {
    static std::atomic<int> counter{0};
    std::string name =
        std::string(label) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload reports filesystem errors without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
