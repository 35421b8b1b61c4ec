#pragma once
// The host city of a national-team tournament match (kinds 7, 8, 9), from the host's row of cities
// (TGameState.HostIndex): each group plays in a pair of cities, the knock-out rounds by slot.
#include <cstdint>
#include <string>

// The venue of match slot `slot` of phase `phase` whose home team plays in group `group`; empty
// when the host row or the group has no city.
std::string NationalVenue(int32_t kind, int32_t phase, int32_t group, int32_t slot);
