#pragma once
// The date every history row and mail is stamped with.
#include "state/record_types.h"

// The date of the current calendar day (`TGameState.CurrentDay`, 1..148). Before a calendar exists
// (a new game counts its squads before it builds one) there is no day yet: the date is 0.
DateValue CurrentDate();
