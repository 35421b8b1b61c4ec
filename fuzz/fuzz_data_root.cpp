/*
 * Gives the process a folder of its own as the data root on first use, puts each input there as a
 * file and removes the folder at exit.
 */
#include "fuzz_data_root.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "state/paths.h"

namespace fs = std::filesystem;

namespace {
fs::path &Folder() {
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    // The error code keeps remove_all from throwing on a file system error while the process
    // exits.
    std::error_code error;
    fs::remove_all(Folder(), error);
}
}  // namespace

void UseFuzzDataRoot() {
    if (!Folder().empty()) return;
    // The process id keeps the folders of parallel jobs (-jobs, -fork) apart.
    Folder() = fs::temp_directory_path() / ("quorvanel-fuzz-" + std::to_string(getpid()));
    fs::create_directories(Folder());
    // Folder() built its static path before this call, so at exit the handler runs while the path
    // still exists.
    std::atexit(RemoveFolder);
    SetDataRoot(Folder());
}

void WriteDataRootFile(std::string_view relative, const uint8_t *data, std::size_t size) {
    UseFuzzDataRoot();
    fs::path path = DataPath(relative);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}
