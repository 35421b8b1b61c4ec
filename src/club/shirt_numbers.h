#pragma once
// Shirt numbers 1..28 of a club's players: a number given to one player is taken from the
// team-mate who wore it.
#include <array>
#include <cstdint>

constexpr int32_t HighestShirtNumber = 28;

// Who wears each number 1..28 in the player's club (element n; 0 for nobody, element 0 unused).
std::array<int32_t, HighestShirtNumber + 1> ShirtNumberWearers(int32_t club);
// Gives the player the number (0 for none), taking it from any team-mate who has it. Refused
// (false, nothing changes) for a number outside 0..28 and a player without a club.
bool SetShirtNumber(int32_t player, int32_t number);
