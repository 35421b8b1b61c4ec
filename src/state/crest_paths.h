#pragma once
// Where the crest pictures of clubs and national teams are found under the data root. A crest name
// comes from a club file, so a name that could reach outside its folder finds no picture.
#include <string>

// The crest picture of a club (isClub) or a national team: the first of ".png", ".gif", ".bmp"
// that exists, or empty.
std::string GetCrestPathFor(bool isClub, const std::string &crestNameUtf8);
// The small crest picture of a club, or empty.
std::string GetMiniCrestPathFor(const std::string &crestNameUtf8);

// The crest picture of a team of `Teams` (clubs first, then national teams), or empty.
std::string GetCrestPath(int team);
// The small crest picture of a team of `Teams`, or empty.
std::string GetMiniCrestPath(int team);
