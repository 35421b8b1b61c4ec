#pragma once
// A friendly the coach confirmed: a Friendlies row and a scheduled match of kind 0 on its day,
// which the calendar stops at and the round plays. It sits above the season's fixtures.
#include <cstdint>

#include "club/command_result.h"

// Books the friendly of the club against the opponent on that calendar day, at home or at the
// opponent's ground, after the coach said yes to its fee. The proposal's checks run again (text
// 693 or 695, and nothing is written); a computer-managed opponent is paid the fee, without a line
// in the finances. Carried with text 696.
CommandResult BookFriendly(int32_t club, int32_t day, int32_t opponent, bool home);
