/*
 * Points the global data root at a temporary folder for the life of the object and then restores
 * the earlier one, so nested roots must end in reverse order.
 */
#include "support/temp_data_root.h"

#include <fstream>
#include <iterator>
#include <string>

#include "state/paths.h"

namespace fs = std::filesystem;

TempDataRoot::TempDataRoot() : previous_(DataRoot()), temp_("quorvanel-test"), folder_(temp_.path()) {
    SetDataRoot(folder_);
}

TempDataRoot::~TempDataRoot() { SetDataRoot(previous_); }

void TempDataRoot::WriteFile(std::string_view relative, std::string_view bytes) const {
    // An absolute path would replace the folder instead of extending it.
    fs::path path = folder_ / fs::path(std::string(relative));
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDataRoot::ReadFile(std::string_view relative) const {
    // A file that cannot be opened reads as empty.
    std::ifstream in(folder_ / fs::path(std::string(relative)), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
