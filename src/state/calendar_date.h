#pragma once
// The date every history row and mail is stamped with.
#include "state/record_types.h"

// The date of the current calendar day (`TGameState.CurrentDay`); the day must be 1..148.
DateValue CurrentDate();
