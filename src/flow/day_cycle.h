#pragma once
// The day cycle between two days with play: what Continue does on the results screen (the calendar
// moves on, the stages of the day just played move on, the between-round work runs), answered with
// the screen that opens next. The season summary's Continue is flow/new_season_first_day.h.
// Questions to the coaches (job offers, call-ups, friendlies, dismissals) go through the career
// port, so a headless season runs through here with the automatic answers.
#include <cstdint>

#include "state/screen_request.h"

// Continue on the results screen. The answer is the main window or the auction screen (a human
// club plays the new day's league), the national-team window (a human national team plays), the
// round screen (nobody human plays: the computer's line-ups are built), or the season summary
// when the season has no day with play left (its season-end job offers made first).
ScreenRequest ContinueAfterDay();

// Computer-club transfers after a league round: G of any country and H of the home country whose
// clubs carry states, by league format and the new current day (r and r2 are the two draws 0..2).
struct ComputerTransferCounts {
    int32_t AnyCountry = 0;
    int32_t HomeCountry = 0;
};
ComputerTransferCounts ComputerTransfersAfterLeagueRound(int32_t leagueFormat, int32_t day, int32_t season,
                                                         int32_t r, int32_t r2);
