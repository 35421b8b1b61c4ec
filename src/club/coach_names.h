#pragma once
// Names for the coaches the game makes up when a club needs one and nobody is free.
#include <array>
#include <string>
#include <string_view>

// Given names of 4 to 9 letters and family names of 5 to 10, in Windows-1252, so that every made-up
// name fits the 25 characters of a coach record.
extern const std::array<std::string_view, 11> CoachFirstNames;
extern const std::array<std::string_view, 11> CoachSurnames;

// A given name, one blank and a family name, each drawn with Random(11), the given name first.
std::string MakeCoachName();

// True for a coach name a player may type: not empty, not only blanks, every character in
// Windows-1252. Longer names are cut to 25 characters when stored.
bool IsAcceptableCoachName(std::u16string_view name);
