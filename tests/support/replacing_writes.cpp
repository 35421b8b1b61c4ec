/*
 * Limits file size, lists leftover temporary files and reads the process's I/O counter, all
 * through the operating system.
 */
#include "support/replacing_writes.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // Ignored before the limit drops, since the signal's default action would end the process.
    sigaction(SIGXFSZ, &ignore, &previousAction_);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    // Only the soft limit changes; with the hard one untouched, the destructor may raise it again
    // without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
}

std::vector<std::string> TemporaryFilesIn(const std::filesystem::path &folder) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, not an exception.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

uint64_t BytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
    for (std::string field; io >> field;) {
        // Each line is a name and a number, read as a pair.
        uint64_t value = 0;
        io >> value;
        if (field == "rchar:") return value;
    }
    throw std::runtime_error("/proc/self/io holds no rchar");
}
