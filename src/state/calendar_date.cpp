#include "state/calendar_date.h"

#include "state/tables.h"

DateValue CurrentDate() { return Calendar[GameState.CurrentDay].Date; }
