#pragma once
// The new season's first day as the app runs it: the summary's Continue with the match day's
// referee draw and the computer's line-ups. The friendlies question is answered no until its screen
// exists.
#include "season/new_season_start.h"

ScreenRequest OpenFirstDayOfNewSeason();
