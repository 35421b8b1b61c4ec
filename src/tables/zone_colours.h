#pragma once
// The colours that mark what a table row means for its club (a continental place, promotion,
// relegation), as stored colour values ($00BBGGRR). The standings, the national tournament's groups
// and the histories paint their rows with them.
#include <cstdint>

#include "state/record_types.h"

// What a row's colour says; the numbers are the places of the table the screens index from 1.
enum TableZone : int32_t {
    ZoneNone = 1,
    ZoneContinentalCup1 = 2,
    ZoneContinentalCup2 = 3,
    ZoneQualifies = 4,  // promotion, or the first two of a group
    ZoneRelegation = 5,
};

inline constexpr Colour ZoneNoneColour = 0xFFFFFF;
inline constexpr Colour ZoneContinentalCup1Colour = 0xFF9E3E;
inline constexpr Colour ZoneContinentalCup2Colour = 0x68E9FB;
inline constexpr Colour ZoneQualifiesColour = 0xC0DCC0;
inline constexpr Colour ZoneRelegationColour = 0x6F6FFF;

// The stored colour of a zone; a number outside 1..5 is no zone.
Colour ZoneColour(int32_t zone);
