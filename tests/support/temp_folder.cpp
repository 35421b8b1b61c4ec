#include "support/temp_folder.h"

#include <atomic>
#include <string>
#include <unistd.h>

#include "state/paths.h"

TempDataRoot::TempDataRoot() : previousRoot_(DataRoot()) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("quorvanel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    SetDataRoot(path_);
}

TempDataRoot::~TempDataRoot() {
    SetDataRoot(previousRoot_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}
