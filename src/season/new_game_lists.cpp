/*
 * Holds the lists that the steps of a new game share and empties them together, so lists matched
 * by index stay in step.
 */
#include "season/new_game_lists.h"

std::vector<TClubHeader> ScannedClubHeaders;
std::vector<std::string> ScannedClubFiles;
std::vector<std::string> ClubFileNames;
int32_t CreatedClubCount = 0;
OneBased<std::string, 6> HumanCoachNames;

void ClearNewGameLists() {
    ScannedClubHeaders.clear();
    ScannedClubFiles.clear();
    ClubFileNames.clear();
    CreatedClubCount = 0;
    for (std::string &name : HumanCoachNames) name.clear();
}
