#pragma once
// Small pieces every history page is written with: numbers and names as wide text, and the index
// checks that keep a row from naming a team, player or coach that is not in its table.
#include <cstdint>
#include <string>

#include "club/main_window_texts.h"  // NumberText

bool IsTeamIndex(int32_t team);
bool IsPlayerIndex(int32_t player);  // player 0 holds no player
bool IsCoachIndex(int32_t coach);

// The year a season is shown as.
std::u16string YearText(int32_t season);
// The team's name; empty for an index outside Teams.
std::u16string TeamNameText(int32_t team);
std::u16string PlayerNameText(int32_t player);
std::u16string CoachNameText(int32_t coach);
