#pragma once
// Club colours that stay readable: the text colour always stands out from the background.
#include <cstdint>
#include <string>

struct ColourPair {
    int32_t back = 0;  // screen colours: red in the low byte
    int32_t text = 0;
};

// Contrast ratio of two screen colours, 1 (same) to 21 (black on white).
double ContrastRatio(int32_t first, int32_t second);
// The smallest contrast any generated pair has.
constexpr double ReadableContrast = 4.5;
// A background from our palette and a text colour that reads on it; draws from Random.
ColourPair PickClubColours();
// "RRGGBB" of a screen colour.
std::string RgbHex(int32_t colour);
