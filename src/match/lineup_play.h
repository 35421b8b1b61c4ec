#pragma once
// Play on the line-up screen: the eighteen shirts become the team's line-up of today (TLineup), the
// players are marked for the match, and the team's zone strengths are computed.
#include "club/command_result.h"
#include "match/lineup_sheet.h"

// Language text shown when a starter shirt is empty.
constexpr int32_t MissingStarterText = 301;
// A starter this tired, unless a tireless one, loses his morale and the club is told.
constexpr int32_t TiredStarterEnergy = 15;
constexpr int32_t TirelessCharacteristic = 12;

// Stores the saved line-up first when the keep-line-up option is on; then refuses (text 301) while
// a starter shirt is empty, and otherwise appends the team's line-up of today: shirt 1 in goal
// (slot 11), shirts 2..11 in slots 1..10, the substitutes packed on the bench. RoundSection goes
// back to 0. In club mode a starter below 15 energy, unless tireless, drops to morale 1 and the
// club gets the mail about him.
CommandResult PlayLineup(LineupSheet &sheet);
