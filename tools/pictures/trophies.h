#pragma once
// The trophies of the trophy room, 76 x 110 each: "tr_mundial" (club world tournament), "tr_lib" and
// "tr_sul" (the South American zone's continental cups), "tr_cl" and "tr_uefa" (the European zone's),
// the league trophies "tr_nacbra", "tr_naceng", "tr_nacita", "tr_nacesp", "tr_nacgen" and the cup
// trophies "tr_copabra", "tr_copaeng", "tr_copaita", "tr_copaesp", "tr_copagen".
class PictureSet;

constexpr int TrophyWidth = 76, TrophyHeight = 110;

// Adds ":/trophies/<name>.png" for each of the fifteen.
void AddTrophies(PictureSet &pictures);
