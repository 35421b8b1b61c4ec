#pragma once
// Working lists of a new game, filled by the settings screen's scan of the club files and used up by
// the division deal and the world build. None of them is saved.
#include <cstdint>
#include <string>
#include <vector>

#include "state/club_file.h"
#include "state/one_based.h"

// Every club file's header as the club-file codec decoded it (ReadClubFile), in the order of the
// sorted folder listing; FileName holds the file's own name. A file the codec refuses is not listed.
extern std::vector<TClubHeader> ScannedClubHeaders;
// The file name (inside teams/) of each scanned header, same index.
extern std::vector<std::string> ScannedClubFiles;
// The club file of each club created so far, same index as Teams.
extern std::vector<std::string> ClubFileNames;
// Clubs of the chosen countries created so far.
extern int32_t CreatedClubCount;
// The name each human coach 1..6 typed (Windows-1252, at most 25 characters); the world build gives
// it to the coach of his club.
extern OneBased<std::string, 6> HumanCoachNames;

// Empties every list above and the creation counter (a new scan, a finished or failed build).
void ClearNewGameLists();
