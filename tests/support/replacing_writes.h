#pragma once
// For the tests of files written through a temporary file: a disk that fills up, the temporary
// files left in a folder, and how many bytes this process has read.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// While it lives, this process cannot make a file longer than `bytes`: a write beyond fails as on a
// full disk (instead of raising SIGXFSZ). Nothing may be logged to a file meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous_{};
    struct sigaction previousAction_ {};
};

// The names in the folder that end in ".tmp", sorted.
std::vector<std::string> TemporaryFilesIn(const std::filesystem::path &folder);

// The bytes this process has read from files and pipes so far, as the system counts them.
uint64_t BytesReadByThisProcess();
