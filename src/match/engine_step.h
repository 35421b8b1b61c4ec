#pragma once
// One engine step: what happens to the ball of one match during one half-minute tick. A pending
// foul, injury check or set piece is settled first; otherwise open football is played by the zone
// strengths of the two line-ups against the per-zone chances of the pitch.
#include <cstdint>

#include "match/engine_state.h"
#include "state/match_day_records.h"

// An open-play outcome: the ball's zone, the side that has it and the outcome kind.
struct TPlay {
    int32_t Zone = 0;
    int32_t Side = 0;
    int32_t Kind = 0;
};

// The step of the match in slot with the ball in zone for side, from engine state `state`.
TStepResult EngineStep(int32_t zone, int32_t side, int32_t state, TLineup &home, TLineup &away, int32_t slot);
// Open play: a foul on the ball carrier, a duel, a shot or a pass.
TPlay DecideStep(int32_t zone, int32_t side, int32_t state, const TLineup &home, const TLineup &away);
// Where a pass from zone goes, open space behind the defence first.
int32_t PassTarget(int32_t zone, int32_t side, const TLineup &home, const TLineup &away);
// The three chance tests of open play; each reseeds from the clock when the game asks for it.
bool PassFails(int32_t zone, int32_t attack, int32_t defence, int32_t side);
bool DuelLost(int32_t zone, int32_t attack, int32_t defence, int32_t side);
bool ShotMisses(int32_t attack, int32_t goalkeeper);
