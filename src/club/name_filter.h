#pragma once
// The name filters of the player searches: a typed prefix against 8-bit player names, with the case
// of A-Z and of the accented Windows-1252 letters folded (É finds é) and accents compared as they
// stand (e finds no é).
#include <string_view>

// The lower-case form of a Windows-1252 letter; other bytes as they are.
char FoldCp1252Case(char c);
// Whether the name begins with the prefix, case folded; an empty prefix fits every name.
bool NameBeginsWith(std::string_view name, std::string_view prefix);
