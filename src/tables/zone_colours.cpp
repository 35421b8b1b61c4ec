/*
 * Maps a zone number to its stored colour; ZoneNone shares the default with numbers outside the
 * enum.
 */
#include "tables/zone_colours.h"

Colour ZoneColour(int32_t zone) {
    switch (zone) {
    case ZoneContinentalCup1: return ZoneContinentalCup1Colour;
    case ZoneContinentalCup2: return ZoneContinentalCup2Colour;
    case ZoneQualifies: return ZoneQualifiesColour;
    case ZoneRelegation: return ZoneRelegationColour;
    default: return ZoneNoneColour;
    }
}
