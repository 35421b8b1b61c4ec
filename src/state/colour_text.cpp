/*
 * Turns colours into settings text and back, with NamedColours serving both directions. A plain
 * RGB colour survives the round trip whether it was written as a name or as digits, because
 * ColourFromText accepts both forms that ColourToText produces. Text that fits neither form gives
 * no value, which leaves the choice of a default to the caller.
 */
#include "state/colour_text.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "state/ascii_case.h"

namespace {
struct NamedColour {
    std::string_view name;
    Colour value;
};

// Values are 00BBGGRR: red in the low byte.
constexpr std::array<NamedColour, 20> NamedColours = {{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only plain RGB values: a high byte would be a system-colour code that no row can be painted in.
std::optional<Colour> HexColour(std::string_view digits) {
    // Eight digits fill exactly 32 bits, so the sum below can't overflow, and the range test after
    // the loop sees the true value: "000000FF" is red, "01000000" is refused.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    if (value > 0xFFFFFF) return std::nullopt;
    return static_cast<Colour>(value);
}
}  // namespace

std::string ColourToText(Colour colour) {
    // Names win over digits: 0x0000FF is written as "clRed", while 0x123456 has no name and
    // becomes "$00123456".
    for (const NamedColour &named : NamedColours)
        if (named.value == colour) return std::string(named.name);
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<uint32_t>(colour));
    return text;
}

std::optional<Colour> ColourFromText(std::string_view text) {
    // A leading '$' settles the form: bad digits after it give no value and are not tried as a
    // name.
    if (!text.empty() && text.front() == '$') return HexColour(text.substr(1));
    for (const NamedColour &named : NamedColours)
        if (EqualsIgnoringAsciiCase(named.name, text)) return named.value;
    return std::nullopt;
}
