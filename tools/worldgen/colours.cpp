/*
 * Picks a club's background from a fixed palette, then a text colour from those palette entries
 * that contrast enough with it. ContrastRatio compares the luminances of two colours, which
 * Luminance sums from the linear value of each channel.
 */
#include "colours.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "nations.h"
#include "state/random.h"

namespace {
constexpr std::array<const char *, 24> Palette = {
    "B01E23", "7A1020", "D8262E", "1D3F8F", "0C2340", "2F7FD1", "7FB8E8", "116B3A",
    "0B6E3C", "2E4D1F", "F2C200", "FFE14D", "F07A14", "5A2A82", "8E5BB7", "000000",
    "3B3B3B", "FFFFFF", "E8E2D0", "8C1D40", "00808A", "C8102E", "6B4423", "A7A9AC"};

// Undoes the sRGB gamma: 0..255 becomes linear light in 0..1, with a straight segment near black.
double Channel(uint32_t value) {
    double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(int32_t colour) {
    uint32_t c = static_cast<uint32_t>(colour);
    return 0.2126 * Channel(c & 0xFF) + 0.7152 * Channel((c >> 8) & 0xFF) +
           0.0722 * Channel((c >> 16) & 0xFF);
}
}  // namespace

double ContrastRatio(int32_t first, int32_t second) {
    double a = Luminance(first), b = Luminance(second);
    // The lighter colour goes on top, so argument order does not matter and the result is at least
    // 1. White on black gives 1.05 / 0.05 = 21.
    if (a < b) std::swap(a, b);
    return (a + 0.05) / (b + 0.05);
}

ColourPair PickClubColours() {
    ColourPair pair;
    pair.back = ColourFromHex(Palette[Random(static_cast<int32_t>(Palette.size()))]);
    std::vector<int32_t> readable;
    for (const char *hex : Palette) {
        int32_t text = ColourFromHex(hex);
        // The background has a contrast of 1 with itself, so it is never its own text colour.
        if (ContrastRatio(pair.back, text) >= ReadableContrast) readable.push_back(text);
    }
    // Black or white reads on any colour (a contrast of at least 4.58), and both are in the
    // palette.
    pair.text = readable[Random(static_cast<int32_t>(readable.size()))];
    return pair;
}

std::string RgbHex(int32_t colour) {
    uint32_t c = static_cast<uint32_t>(colour);
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}
