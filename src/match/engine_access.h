#pragma once
// Guarded access of the engine to players, line-ups and match slots by index. An index of 0 or -1
// (an empty slot, a bench place already used) never reaches a row: the caller gets nullptr or false.
#include <cstdint>

#include "state/match_day_records.h"
#include "state/table_rows.h"
#include "state/tables.h"

// The player record of index, or nullptr for 0, -1 and indexes past the table.
inline TPlayer *PlayerRecord(int32_t player) { return player >= 1 ? RowAt(Players, player) : nullptr; }
// True when the index names a player who stands on the pitch.
inline bool IsOnPitch(int32_t player) {
    const TPlayer *p = PlayerRecord(player);
    return p && p->OnPitch == 1;
}
// The slot 1..11 of the line-up that holds the player; 0 when none.
inline int SlotOfPlayer(const TLineup &lineup, int32_t player) {
    for (int slot = 1; slot <= StarterCount; ++slot)
        if (lineup.Players[slot] == player) return slot;
    return 0;
}
// True when the player stands in the line-up and on the pitch. A player named from outside the
// line-up (a club's stored taker) needs both: OnPitch alone may be left over from his last match.
inline bool IsOnPitchIn(const TLineup &lineup, int32_t player) {
    return player > 0 && SlotOfPlayer(lineup, player) != 0 && IsOnPitch(player);
}
// The line-up row of index, or nullptr.
inline TLineup *LineupRow(int32_t row) { return RowAt(Lineups, row); }
// The team record of index, or nullptr.
inline TTeam *TeamRecord(int32_t team) { return RowAt(Teams, team); }
// True when the team is coached by a human.
inline bool IsHumanTeam(int32_t team) {
    const TTeam *t = TeamRecord(team);
    return t && t->Human != 0;
}
// The match slot 1..RoundMatchSlots - 1, or nullptr.
inline jogos *MatchSlot(int32_t slot) { return slot >= 1 ? RowAt(RoundMatches, slot) : nullptr; }
// The team playing on a side of the match.
inline int32_t SideTeam(const jogos &match, int32_t side) {
    return side == HomeSide ? match.HomeTeam : match.AwayTeam;
}
// The line-up row of a side of the match.
inline int32_t SideLineup(const jogos &match, int32_t side) {
    return side == HomeSide ? match.HomeLineup : match.AwayLineup;
}
// The substitutions a side still has.
inline int32_t &SubsLeft(jogos &match, int32_t side) {
    return side == HomeSide ? match.HomeSubsLeft : match.AwaySubsLeft;
}
// The goals a side has scored.
inline int32_t &SideGoals(jogos &match, int32_t side) {
    return side == HomeSide ? match.HomeGoals : match.AwayGoals;
}
inline int32_t SideGoals(const jogos &match, int32_t side) {
    return side == HomeSide ? match.HomeGoals : match.AwayGoals;
}
