/*
 * Turns team and player indices into rows or nullptr, with the club tests resting on one clamped
 * count.
 */
#include "club/club_rows.h"

#include <algorithm>

#include "state/table_rows.h"
#include "state/tables.h"

int32_t ClubsInGame() {
    // Added in 64 bits so the sum cannot overflow before the clamp.
    const int64_t clubs = static_cast<int64_t>(GameState.ClubCount) + GameState.ForeignClubCount;
    return static_cast<int32_t>(std::clamp<int64_t>(clubs, 0, static_cast<int64_t>(Teams.size())));
}

bool IsClub(int32_t team) { return team >= 0 && team < ClubsInGame(); }

TFinance *FinanceOf(int32_t team) { return IsClub(team) ? RowAt(Finances, team) : nullptr; }

TPlayer *PlayerRow(int32_t player) { return player >= 1 ? RowAt(Players, player) : nullptr; }
