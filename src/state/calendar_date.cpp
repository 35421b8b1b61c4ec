/*
 * Reads the current day's date from Calendar after checking the index.
 */
#include "state/calendar_date.h"

#include "state/tables.h"

DateValue CurrentDate() {
    const int day = GameState.CurrentDay;
    return Calendar.InRange(day) ? Calendar[day].Date : 0;
}
