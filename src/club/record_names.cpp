/*
 * Turns table indexes into names: each name function checks its index first and only then reads
 * the row, converting its Windows-1252 bytes to UTF-16. The checks compare with the current table
 * sizes, so they stay right when a table grows.
 */
#include "club/record_names.h"

#include "state/codepage.h"
#include "state/tables.h"

bool IsTeamIndex(int32_t team) { return team >= 0 && team < static_cast<int32_t>(Teams.size()); }
bool IsPlayerIndex(int32_t player) { return player > 0 && player < static_cast<int32_t>(Players.size()); }
bool IsCoachIndex(int32_t coach) { return coach >= 0 && coach < static_cast<int32_t>(Coaches.size()); }

std::u16string TeamNameText(int32_t team) {
    return IsTeamIndex(team) ? Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()) : std::u16string();
}

std::u16string PlayerNameText(int32_t player) {
    return IsPlayerIndex(player) ? Cp1252ToUtf16(Players[static_cast<std::size_t>(player)].Name.view())
                                 : std::u16string();
}

std::u16string CoachNameText(int32_t coach) {
    return IsCoachIndex(coach) ? Cp1252ToUtf16(Coaches[static_cast<std::size_t>(coach)].Name.view())
                               : std::u16string();
}
