#include "season/new_game_lists.h"

std::vector<ClubHeaderBytes> ScannedClubHeaders;
std::vector<std::string> ScannedClubFiles;
std::vector<std::string> ClubFileNames;
int32_t CreatedClubCount = 0;
