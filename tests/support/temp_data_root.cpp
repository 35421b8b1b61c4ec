#include "support/temp_data_root.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

#include "state/paths.h"

namespace fs = std::filesystem;

namespace {
fs::path MakeUniqueFolder() {
    static std::atomic<int> counter{0};
    fs::path base = fs::temp_directory_path();
    for (;;) {
        fs::path candidate = base / ("quorvanel-test-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(counter++));
        if (fs::create_directory(candidate)) return candidate;
    }
}
}  // namespace

TempDataRoot::TempDataRoot() : previous_(DataRoot()), folder_(MakeUniqueFolder()) {
    SetDataRoot(folder_);
}

TempDataRoot::~TempDataRoot() {
    SetDataRoot(previous_);
    std::error_code error;
    fs::remove_all(folder_, error);
}

void TempDataRoot::WriteFile(std::string_view relative, std::string_view bytes) const {
    fs::path path = folder_ / fs::path(std::string(relative));
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDataRoot::ReadFile(std::string_view relative) const {
    std::ifstream in(folder_ / fs::path(std::string(relative)), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
