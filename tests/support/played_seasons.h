#pragma once
// A history game (support/history_game.h) whose last season is played to its summary and not
// rolled over, so that the season's fixtures stay in Fixtures beside its archived results.
#include <string>

// Builds the game, plays `seasons` - 1 whole seasons and then the last one to its summary.
bool PlayHistoryGameToTheLastSummary(int seasons, std::string &error);
