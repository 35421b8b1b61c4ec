#pragma once
// Saving and loading a whole game as the player does it: choosing a save name, the descriptions the
// load screen shows, and the messages of a failure.
#include <string>

#include "state/save_file.h"

// Writes the game to "sav/" + SaveName, asking for a name first when there is none. A failure
// shows "Error saving" and leaves any earlier save of that name as it was.
void SaveGame();
// Fills SaveCoachName and SaveTeamName from the current club (and national team on national days).
void SetSaveDescriptions();
// True when a saved game's file name begins with the typed name (the overwrite question is asked).
bool SaveNamePrefixTaken(const std::string &typedName);
// Whether a typed name (UTF-8) may become a save: a safe file name whose file name, ".s10" included,
// fits the 50 bytes of the record whole, so that the extension is never cut off.
bool IsValidSaveName(const std::string &typedName);
// The save name of a typed name: name + ".s10", cut to the 50 characters of the record.
std::string SaveNameFor(const std::string &typedName);
// Loads "sav/" + fileName: "Error" when it cannot be opened, "Invalid file" when it is not a sound
// saved game (the running game stays as it was). On success the game continues from that file.
LoadOutcome LoadSavedGame(const std::string &fileName);
