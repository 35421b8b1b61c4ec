#include "flow/new_season_first_day.h"

#include "match/ai_lineups.h"
#include "match/referee_draw.h"

ScreenRequest OpenFirstDayOfNewSeason() {
    NewSeasonStartHooks hooks;
    hooks.DrawDayReferees = DrawReferees;
    hooks.SelectComputerLineups = SelectAiLineups;
    return StartFirstDayOfNewSeason(hooks);
}
