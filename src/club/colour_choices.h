#pragma once
// The colours a coach chooses: the row colour of each position group in the squad grids, kept in
// the settings file ("cor0".."cor4" of "opcoes") as soon as it changes, and his club's background
// and text colours.
#include <array>
#include <cstdint>

#include "state/record_types.h"

// The row colours of groups 0..4 before the coach changes them ($00BBGGRR).
constexpr std::array<Colour, 5> DefaultRowColours = {0x499494, 0x64B3B3, 0x81C0C0, 0xA3D1D1, 0xBCDEDE};

// Sets the row colour of a position group (0..4) and writes its key at once; a group outside
// 0..4 changes nothing.
void SetRowColour(int32_t group, Colour colour);
// Sets and writes all five default colours, also those that had not changed.
void RestoreDefaultRowColours();

// Stores the club's colours; false, changing nothing, when both are the club's already or the
// team is not a club.
bool SetClubColours(int32_t club, Colour background, Colour text);
