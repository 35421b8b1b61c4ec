#pragma once
// A fresh folder under the system's temporary folder that becomes the data root for one test and is
// removed afterwards, with the previous data root restored.
#include <filesystem>

class TempDataRoot {
public:
    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot &) = delete;
    TempDataRoot &operator=(const TempDataRoot &) = delete;
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previousRoot_;
};
