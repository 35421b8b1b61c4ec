#pragma once
// The saved-game file: an int32 1, the game-state record, then every saved table as an int32 count
// and its records byte for byte, with four fixed arrays each behind an int32 that the reader skips.
#include <filesystem>
#include <string>

#include "state/game_state.h"

enum class LoadOutcome { Loaded, CannotOpen, InvalidFile };

// "sav/" + a save name (which already ends in ".s10") under the data root.
std::filesystem::path SaveFilePath(const std::string &saveName);
// Writes the whole game to path through a temporary file renamed over it only once every byte is
// written and flushed; false on any failure, the old file then stays as it was.
bool WriteSaveFile(const std::filesystem::path &path);
// Reads a whole saved game into temporaries, checks every count and size against the file and every
// value the game relies on (state/save_checks.h), and replaces the running game only when all of it
// is sound. A file larger than the largest save is refused unread. The running game is untouched
// otherwise, and no exception leaves: a file that cannot be held in memory is InvalidFile too.
LoadOutcome ReadSaveFile(const std::filesystem::path &path);
// The same for the bytes of a saved game held in memory (Loaded or InvalidFile).
LoadOutcome ReadSaveBytes(const std::string &bytes);
// Why ReadSaveBytes would refuse these bytes, in words; empty when they are a sound saved game.
std::string SaveBytesFault(const std::string &bytes);
// Checks a saved game exactly as a load would, without touching the running game: CannotOpen,
// InvalidFile, or Loaded with the file's game-state record copied into state.
LoadOutcome InspectSaveFile(const std::filesystem::path &path, TGameState &state);
