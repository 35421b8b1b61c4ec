#pragma once
// The order in which a country's clubs are offered continental places when the country has no
// league of its own in the game: by level in bands, with a little luck from the second season on.
#include <cstdint>

#include "state/one_based.h"

// Entries 1..11 of a candidate list: up to ten clubs in seeding order (-1 beyond them) and, in
// entry 11, how many there are.
using TopClubList = OneBased<int32_t, 11>;

// Fills out with up to ten clubs of the country in seeding order.
void PickTopClubsOfCountry(int country, TopClubList &out);
