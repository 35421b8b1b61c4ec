#include "state/paths.h"

#include <cctype>

namespace {
std::filesystem::path dataRoot = std::filesystem::current_path();
}

void SetDataRoot(const std::filesystem::path &root) { dataRoot = root; }
const std::filesystem::path &DataRoot() { return dataRoot; }

std::filesystem::path DataPath(std::string_view relative) {
    std::string portable(relative);
    for (char &c : portable)
        if (c == '\\') c = '/';
    return dataRoot / std::filesystem::path(portable);
}

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (unsigned char c : name) {
        // Bytes from 0x80 up are the letters of other scripts (UTF-8) and accented letters.
        bool letter = std::isalnum(c) || c >= 0x80;
        if (!(letter || c == ' ' || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

bool IsPlainNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return false;
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}
