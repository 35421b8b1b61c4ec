/*
 * Plays all but the last season through PlayHistoryGame, then runs the same day loop itself and
 * stops before the rollover.
 */
#include "support/played_seasons.h"

#include "flow/day_cycle.h"
#include "flow/new_season_first_day.h"
#include "flow/results_view.h"
#include "match/match_day.h"
#include "state/tables.h"
#include "support/history_game.h"

bool PlayHistoryGameToTheLastSummary(int seasons, std::string &error) {
    // With 3 seasons, two are played and rolled over here and the third runs below.
    if (!PlayHistoryGame(seasons - 1, error)) return false;
    ScreenRequest next = OpenFirstDayOfNewSeason();
    for (int days = 0; next.Screen != ScreenId::SeasonSummary && days <= CalendarDays; ++days) {
        if (next.Screen != ScreenId::RoundScreen) BuildTodaysComputerLineups();
        PlayMatchDayAtOnce();
        SettleTablesOfTheDay();
        next = ContinueAfterDay();
    }
    return true;
}
