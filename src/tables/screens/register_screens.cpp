/*
 * Registers the table screens by running both group registrations, season tables first.
 */
#include "tables/screens/register_screens.h"

void RegisterTablesScreens() {
    RegisterSeasonTableScreens();
    RegisterHistoryScreens();
}
