#pragma once
// A fresh empty folder that serves as the data root for the life of one test; the previous data
// root comes back and the folder is deleted afterwards.
#include <filesystem>
#include <string_view>

#include "support/temp_folder.h"

class TempDataRoot {
public:
    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot &) = delete;
    TempDataRoot &operator=(const TempDataRoot &) = delete;

    const std::filesystem::path &Path() const { return folder_; }
    // Writes bytes to a file under the folder (sub-folders are created).
    void WriteFile(std::string_view relative, std::string_view bytes) const;
    // The bytes of a file under the folder; empty when it is missing.
    std::string ReadFile(std::string_view relative) const;

private:
    std::filesystem::path previous_;
    TempFolder temp_;
    std::filesystem::path folder_;
};
