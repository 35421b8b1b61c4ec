#include "club/name_filter.h"

#include <cstdint>

char FoldCp1252Case(char c) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // À..Þ but the multiplication sign, and the three capitals of 0x8A..0x8E (Š, Œ, Ž) and Ÿ.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);
    if (b == 0x9F) return static_cast<char>(0xFF);
    return c;
}

bool NameBeginsWith(std::string_view name, std::string_view prefix) {
    if (prefix.size() > name.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (FoldCp1252Case(name[i]) != FoldCp1252Case(prefix[i])) return false;
    return true;
}
