#pragma once
// Club and national-team crests in the team's two colours: shape, pattern and stars seeded by a hash
// of the crest name, a club's crest lettered with the initials of the club's name.
#include <vector>

#include "crest_manifest.h"

class PictureSet;

constexpr int CrestSize = 80;
constexpr int MiniCrestSize = 18;

// Clubs: "teams/escudos/<name>.png" and "teams/miniescudos/mini_<name>.bmp" (18 x 18);
// national teams: "teams/selecoes/<name>.png".
void AddCrests(PictureSet &pictures, const std::vector<CrestEntry> &crests);
// The team editor's stand-in crest "teams/escudos/nullescudo.gif".
void AddNullCrest(PictureSet &pictures);
