#pragma once
// What the load screen lists and previews of the saved games.
#include <optional>
#include <string>
#include <vector>

#include "state/game_state.h"

// Whether the load screen lists a file of this name: a plain file name ending in ".s10" in any case.
bool IsListedSaveName(const std::string &fileName);
// The file names of "sav/*.s10", sorted by name without regard to ASCII case.
std::vector<std::string> ListSavedGames();
// The stage of the season a saved game stands at, as the load screen's preview shows it.
std::u16string SaveStageText(const TGameState &saved);
// What the load screen's preview shows of a saved game.
struct SaveSummary {
    bool valid = false;  // a sound saved game; the lines below are empty otherwise
    std::u16string coach, club, year, stage;
};
// The preview of "sav/" + fileName, checked as a load would check it; nothing when the file cannot
// be read at all (the screen then keeps what it showed).
std::optional<SaveSummary> SummariseSavedGame(const std::string &fileName);
// Deletes a saved game of the list; false when the name is not a plain file name or nothing went.
bool DeleteSavedGame(const std::string &fileName);
