#pragma once
// The new season's first day as the app runs it: the summary's Continue with the match day's
// referee draw, the computer's line-ups, and the pre-season friendlies asked through the career
// port (its automatic side answers no).
#include "season/new_season_start.h"

ScreenRequest OpenFirstDayOfNewSeason();
