#pragma once
// Draws of a club from a division's slots, as the between-round events make them: a slot 1..n of
// the division (n = 20 or 10 by the league format), a slot without a club counting as a failed draw.
#include <cstdint>
#include <functional>
#include <vector>

// Slots of a division in this game's league format.
int32_t DivisionSlots();
// Up to `tries` draws of a slot of division d of league L; the first club that `fits` is returned,
// -1 when none was drawn.
int32_t DrawDivisionClub(int32_t league, int32_t division, int32_t tries, const std::function<bool(int32_t)> &fits);
// The team's players in index order.
std::vector<int32_t> PlayersOf(int32_t team);
