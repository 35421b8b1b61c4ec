/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 by taking each character through its
 * Unicode code point. Windows-1252 input is decoded by ByteToUnicode and UTF-8 input by NextUtf8;
 * UnicodeToByte and AppendUtf8 do the encoding, and the public functions are loops over these
 * helpers. Both byte directions read HighTable, so a change to it alters decoding and encoding
 * together. Bad input raises no error but comes out as U+FFFD or '?'.
 */
#include "state/codepage.h"

#include <cstdint>

namespace {
// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which we
// carry through as the C1 control of the same value so that no byte is ever lost.
constexpr char16_t HighTable[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ByteToUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char16_t mapped = HighTable[b - 0x80];
        return mapped != 0 ? mapped : static_cast<char16_t>(b);
    }
    return static_cast<char16_t>(b);
}

// Code points below 0x80 and in 0xA0..0xFF equal their byte; the others are searched for in
// HighTable, where U+20AC at index 0 gives 0x80.
char UnicodeToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (HighTable[i] != 0 && HighTable[i] == c) return static_cast<char>(0x80 + i);
    // Only the undefined positions pass as themselves: U+0081 gives back byte 0x81, while U+0080
    // becomes '?' because byte 0x80 already means U+20AC.
    if (c >= 0x80 && c <= 0x9F && HighTable[c - 0x80] == 0) return static_cast<char>(c);
    return '?';
}

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence; a malformed byte yields U+FFFD and moves on by one.
char32_t NextUtf8(std::string_view s, std::size_t &i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // The lead byte's high bits give the number of continuation bytes: 0xC3 one, 0xE2 two, 0xF0
    // three. A stray continuation byte such as 0x80 gives -1.
    int extra = (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    // The sum is the index of the last byte needed, so a sequence cut off by the end of the text
    // counts as malformed and s is not read past its end.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        // Moving on by one byte, not by the whole sequence, keeps the character that follows a
        // broken one: C3 41 gives U+FFFD and then 'A'.
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) AppendUtf8(out, ByteToUnicode(b));
    return out;
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) out += ByteToUnicode(b);
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) out += UnicodeToByte(NextUtf8(utf8, i));
    return out;
}

// The round trip lets a genuine '?' pass, since it comes back unchanged, but not a character that
// was replaced by one.
bool FitsCp1252(std::string_view utf8) { return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8; }

std::string Utf16ToCp1252(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each surrogate unit gives its own '?', so a pair becomes two, where Utf8ToCp1252 gives one
    // for the same character.
    for (char16_t c : text) out += (c >= 0xD800 && c <= 0xDFFF) ? '?' : UnicodeToByte(c);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextUtf8(utf8, i);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper 10 bits give 0xD83D and its lower 10 bits
            // 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // of the text falls to the branch below.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out += NextUtf8(utf8, i);
    return out;
}
