#pragma once
// A game with a history: a new game of the first three offered countries of the generated world,
// every competition on, two human clubs that take the computer's line-up, played headless season
// after season through the match day, the results screen's settling, Continue and the rollover.
#include <string>

// Builds the game and plays `seasons` whole seasons; the game then stands on the first day of the
// next season (not yet played). False, with the reason, when the game could not be built.
bool PlayHistoryGame(int seasons, std::string &error);
// Plays whole seasons more of the running game, from the rollover of the one before.
void PlayHistorySeasons(int seasons);
