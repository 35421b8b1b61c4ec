#pragma once
// The referee's card after a foul, and the set piece that follows it: a direct free kick or a
// penalty decided at once. Penalties of a human side go through the match dialogs.
#include <cstdint>

#include "state/match_day_records.h"

// A card: the booked player and the card kind (CardCaution, CardSentOff, CardSecondCaution);
// both -1 when no card is shown.
struct TCardDecision {
    int32_t Player = -1;
    int32_t Card = -1;
};
// A set-piece kick: the taker and 1 scored / 2 missed; both -1 when nobody could take it.
struct TKick {
    int32_t Taker = -1;
    int32_t Result = -1;
};
constexpr int32_t KickScored = 1;
constexpr int32_t KickMissed = 2;

// The referee's decision on a player of the fouling side's line-up; reseeds from the clock first.
TCardDecision CardAfterFoul(TLineup &lineup, int32_t tick);
// True when the player was cautioned once already in today's matches.
bool IsBooked(int32_t player);
// Takes a starter of the line-up off the pitch and recomputes its zone strengths.
void TakeOffPitch(TLineup &lineup, int32_t player);
// The club of the line-up: the team of its last-slot player who has one; -1 when none.
int32_t KickingClub(const TLineup &lineup);
// The on-pitch player of the highest slot 10..1; -1 when none.
int32_t LastOutfieldOnPitch(const TLineup &lineup);
// A direct free kick against a keeper of that value; Result KickScored only when it scores.
TKick FreeKick(TLineup &lineup, int32_t goalkeeperValue);
// A penalty taken by the computer; a forced taker above 0 replaces the chosen one.
TKick ComputerPenalty(TLineup &lineup, int32_t goalkeeperValue, int32_t forcedTaker);
