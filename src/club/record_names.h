#pragma once
// Names of the world's records as wide text, and the index checks that keep a screen or a notice
// from naming a team, player or coach that is not in its table (an empty text then).
#include <cstdint>
#include <string>

bool IsTeamIndex(int32_t team);
bool IsPlayerIndex(int32_t player);  // player 0 holds no player
bool IsCoachIndex(int32_t coach);

std::u16string TeamNameText(int32_t team);
std::u16string PlayerNameText(int32_t player);
std::u16string CoachNameText(int32_t coach);
