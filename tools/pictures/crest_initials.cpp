#include "crest_initials.h"

#include <vector>

#include "state/codepage.h"

namespace {
// Windows-1252 letters: ASCII, the accented block from 0xC0 (without the two signs in it) and the
// few letters that code page puts among 0x80..0x9F.
bool IsCapital(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9F;
}

bool IsSmall(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x83 || c == 0x9A || c == 0x9C ||
           c == 0x9E;
}

bool InWord(unsigned char c) { return IsCapital(c) || IsSmall(c) || (c >= '0' && c <= '9'); }

// The words that begin with a capital, in Windows-1252.
std::vector<std::string> CapitalisedWords(const std::string &name) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && InWord(static_cast<unsigned char>(name[i]))) {
            word += name[i];
            continue;
        }
        if (!word.empty() && IsCapital(static_cast<unsigned char>(word.front()))) words.push_back(word);
        word.clear();
    }
    return words;
}

bool IsAbbreviation(const std::string &word) {
    if (word.size() > 3) return false;
    for (char c : word)
        if (!IsCapital(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string CrestInitials(std::string_view clubName) {
    const std::vector<std::string> words = CapitalisedWords(Utf8ToCp1252(clubName));
    std::string monogram;
    for (const std::string &word : words) monogram += IsAbbreviation(word) ? word : word.substr(0, 1);
    if (monogram.size() > 3) {
        // Too long with the abbreviations whole: one letter a word.
        monogram.clear();
        for (std::size_t i = 0; i < words.size() && i < 3; ++i) monogram += words[i].front();
    }
    return monogram.empty() ? "?" : Cp1252ToUtf8(monogram);
}
