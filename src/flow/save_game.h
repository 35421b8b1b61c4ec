#pragma once
// Saving and loading a whole game as the player does it: choosing a save name, the descriptions the
// load screen shows, and the messages of a failure.
#include <string>

#include "state/save_file.h"

// Writes the game to "sav/" + SaveName, asking for a name first when there is none (or the one
// remembered is not a name the load screen lists). A failure shows "Error saving" and leaves any
// earlier save of that name as it was. True when the save was written.
bool SaveGame();
// Remembers a save's file name (UTF-8) in SaveName as the record holds text, Windows-1252. A name
// the load screen would not list, with a character Windows-1252 lacks, or longer than the record's
// 50 bytes is not remembered: SaveName is emptied and the next save asks for a name.
void RememberSaveName(const std::string &fileName);
// The file name (UTF-8) of the remembered SaveName; empty when there is none the load screen lists.
std::string RememberedSaveFile();
// Fills SaveCoachName and SaveTeamName from the current club (and national team on national days).
void SetSaveDescriptions();
// True when a saved game's file name begins with the typed name (the overwrite question is asked).
bool SaveNamePrefixTaken(const std::string &typedName);
// Why a typed name (UTF-8) may not become a save, checked in this order: not a safe file name, a
// character without a Windows-1252 form (the record keeps the name in that code page), or a file
// name that, ".s10" included, would not fit the record's 50 bytes whole.
enum class SaveNameCheck { Valid, NotAFileName, NotWindows1252, TooLong };
SaveNameCheck CheckSaveName(const std::string &typedName);
bool IsValidSaveName(const std::string &typedName);
// The save's file name (UTF-8) of a typed name: name + ".s10", cut to the 50 characters the record
// holds.
std::string SaveNameFor(const std::string &typedName);
// Loads "sav/" + fileName: "Error" when it cannot be opened, "Invalid file" when it is not a sound
// saved game (the running game stays as it was). On success the game continues from that file.
LoadOutcome LoadSavedGame(const std::string &fileName);
