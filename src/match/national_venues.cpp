#include "match/national_venues.h"

#include "state/fixed_tables.h"
#include "state/tables.h"

namespace {
constexpr int32_t WorldHostRows = 11;
constexpr int32_t ContinentalHostRows = 7;

// The pair of cities a group plays in, as the city number of the first; 0 when the group has none.
int32_t WorldGroupPair(int32_t group) {
    switch (group) {
        case 1:
        case 7: return 5;
        case 2:
        case 5: return 7;
        case 3:
        case 6: return 3;
        case 4:
        case 8: return 1;
        default: return 0;
    }
}

int32_t ContinentalGroupPair(int32_t kind, int32_t group) {
    if (group == 1 || group == 3) return 1;
    if (group == 2 || (kind == 9 && group == 4)) return 3;
    return 0;
}

// The city number of the slot: a pair's first city for an odd slot, its second for an even one;
// the world tournament swaps them in its second group round.
int32_t CityOfSlot(int32_t kind, int32_t phase, int32_t group, int32_t slot) {
    if (phase <= 3) {
        const int32_t first = kind == 7 ? WorldGroupPair(group) : ContinentalGroupPair(kind, group);
        if (first == 0) return 0;
        bool second = slot % 2 == 0;
        if (kind == 7 && phase == 2) second = !second;
        return first + (second ? 1 : 0);
    }
    return slot;
}
}  // namespace

std::string NationalVenue(int32_t kind, int32_t phase, int32_t group, int32_t slot) {
    const int32_t rows = kind == 7 ? WorldHostRows : ContinentalHostRows;
    const int32_t cities = kind == 7 ? 8 : 4;
    const int32_t host = GameState.HostIndex;
    const int32_t city = CityOfSlot(kind, phase, group, slot);
    if ((kind < 7 || kind > 9) || host < 1 || host > rows || city < 1 || city > cities) return {};
    return VenueCity(kind, host, city);
}
