#pragma once
// The first day of a new season, when the user leaves the season summary: human coaches of clubs
// that fell out of the league lose them, the pre-season friendlies are offered, the calendar moves
// to the first day with play and the screen that day opens on is chosen. What needs the match day
// or a screen comes in through the hooks, as the world build's does.
#include <functional>

#include "state/screen_request.h"

struct NewSeasonStartHooks {
    // Offers the human coaches their pre-season friendlies; empty: the question is answered no.
    std::function<void()> OfferFriendlies;
    // Draws the day's referees (the match day's DrawReferees); empty: none are drawn.
    std::function<void()> DrawDayReferees;
    // Picks the line-ups of every team playing today, when the day opens on the round screen.
    std::function<void()> SelectComputerLineups;
};

// The main window at the start of a game or season: its turn's events are skipped.
ScreenRequest SeasonStartMainWindow();

// Runs the summary's Continue and returns the screen the new season's first day opens on.
ScreenRequest StartFirstDayOfNewSeason(const NewSeasonStartHooks &hooks = {});
