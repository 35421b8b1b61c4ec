#pragma once
// The language sources in data/languages/: UTF-8, one text a line, line n + 1 holding text number n.
// Escapes keep a text on one line: "\n" a line break, "\s" a blank (for a blank at either end, which
// editors strip), "\\" a backslash.
#include <string>
#include <string_view>
#include <vector>

// Texts of a language source in number order, escapes resolved. Throws std::runtime_error naming
// the line on an unknown escape or bytes that are not UTF-8.
std::vector<std::u16string> ParseLanguageSource(std::string_view source);

// One source line with its escapes resolved; throws std::runtime_error on an unknown escape.
std::string DecodeEscapes(std::string_view line);
