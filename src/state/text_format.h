#pragma once
// Number, money and name formatting shared by every screen.
#include <cstdint>
#include <string>

// n with the pattern "# ### ### ##0": blanks of the pattern are kept in front of the first digit
// too (5 gives "   5"); 8-bit text.
std::string FormatNumber(int64_t n);
std::u16string FormatNumberWide(int64_t n);
// n with a blank between thousand groups for the ranges the screens show; other values plain.
std::string GroupThousands(int64_t n);
// An amount in thousands with " k", digits cut, never rounded; other values plain.
std::string FormatInThousands(int64_t n);
// Windows-1252 text with the accented lower-case letters replaced by their plain letters.
std::string FoldAccents(const std::string &cp1252);
// Always 0.
int32_t ReturnZero();
