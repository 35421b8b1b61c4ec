#pragma once
// The coach retires one of his players and a youth of his club takes the place, with the name and
// position group the coach chose.
#include <cstdint>
#include <string_view>

#include "club/command_result.h"

struct RetirementResult : CommandResult {
    int32_t Youth = -1;  // the new player, the last row of Players
};

// A name the coach may give the youth: not empty, not only blanks, every character one that
// Windows-1252 holds. It is kept to the 20 characters of a player's name.
bool IsAcceptablePlayerName(std::u16string_view name);
// Retires the player and brings in the youth; the chosen group keeps the retired player's position
// and characteristics when it is his own group. Refused, changing nothing, for a name that is not
// acceptable, a group outside 0..4, and a player who is not at a club.
RetirementResult RetireWithReplacement(int32_t player, std::u16string_view name, int32_t group);
