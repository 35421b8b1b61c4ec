#include "state/paths.h"

#include <cctype>

#include "state/codepage.h"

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

namespace {
// Letters beyond ASCII: the accented Latin letters and the letters of other scripts, without the
// symbol and punctuation blocks (multiplication sign, quotation marks, arrows, full-width forms).
bool IsLetterBeyondAscii(char32_t c) {
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    if (c >= 0x370 && c <= 0x1FFF) return true;                   // Greek, Cyrillic ... Latin additions
    if (c >= 0x3040 && c <= 0xD7FF) return true;                  // kana, CJK, Hangul
    return false;
}
}  // namespace

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (char32_t c : Utf8ToUtf32(name)) {
        bool allowed = c < 0x80 ? (std::isalnum(static_cast<int>(c)) || c == ' ' || c == '-' || c == '_' || c == '.')
                                : IsLetterBeyondAscii(c);
        if (!allowed) return false;
    }
    return true;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

bool IsPlainNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return false;
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}
