#pragma once
// The squad list of the line-up screen: the team's players in list order (position key, then the
// weaker first), and for each whether he may play today and why not.
#include <cstdint>
#include <vector>

#include "match/lineup_sheet.h"

// Fixed texts of the status hint, written as the game shows them in every language.
extern const char16_t InjuredHint[];
extern const char16_t SuspendedHint[];
extern const char16_t NextMatchOnlyHint[];
extern const char16_t ContractEndedHint[];

// The team's squad list. A characteristic outside 0..13 is repaired in the player's record on the
// way (an outfield player takes 13 and 11, a goalkeeper 0 and 1).
std::vector<SquadRow> BuildSquadList(int32_t team, bool nationalMode);
// The availability of one player today: the row's state (free, unavailable or, in club mode, not
// eligible), its condition icon and its status hint.
SquadRow SquadRowOf(int32_t player, bool nationalMode);
