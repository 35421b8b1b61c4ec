#pragma once
// ASCII-only case folding for names the game compares without case (settings keys, colour names);
// bytes from 0x80 up are compared as they are.
#include <cstddef>
#include <string_view>

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a and b are the same text when ASCII letters are compared without case.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}
