#pragma once
// A team's last line-up between match days (SavedLineups, one row per team, saved with the game):
// the players of the eighteen shirts and the squares of the eleven starters, restored when the
// line-up screen opens while the keep-line-up option is on.
#include <cstdint>

#include "match/lineup_sheet.h"
#include "state/history_records.h"

// The team's saved row (the first one), or nullptr.
TSavedLineup *FindSavedLineup(int32_t team);
// Writes the sheet into the team's row, appending the row the first time.
void StoreSavedLineup(const LineupSheet &sheet);
// Puts the team's saved line-up on the sheet. A player who has left the team, or who may not play
// today, is struck from the saved row and his shirt opens empty; the others stand where they stood.
// Without a saved row nothing changes.
void RestoreSavedLineup(LineupSheet &sheet);
// The keep-line-up option: this game's copy and the settings file's key, at once.
void SetKeepLineup(bool keep);
