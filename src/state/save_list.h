#pragma once
// What the load screen lists and previews of the saved games.
#include <string>
#include <vector>

#include "state/game_state.h"

// The file names of "sav/*.s10", sorted by name without regard to ASCII case.
std::vector<std::string> ListSavedGames();
// The stage of the season a saved game stands at, as the load screen's preview shows it.
std::u16string SaveStageText(const TGameState &saved);
// Deletes a saved game of the list; false when the name is not a plain file name or nothing went.
bool DeleteSavedGame(const std::string &fileName);
