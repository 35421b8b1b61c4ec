#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end of
// the test.
#include <filesystem>
#include <string_view>

class TempFolder {
public:
    explicit TempFolder(std::string_view label = "quorvanel");
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
