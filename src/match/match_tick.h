#pragma once
// The tick driver: one call plays one half-minute of one match and books what happened.
#include <cstdint>

// Plays one tick of the match in that slot of RoundMatches; the DayEvents row of the event it
// recorded, or -1.
int32_t PlayMatchTick(int32_t slot);
// Sets the match's last tick (184..190) from a draw and the red cards shown so far.
void SetStoppageTime(int32_t slot);
// The goal cap: true when an open-play goal of a side that already has `goals` stands at `tick`.
// Runaway scores are damped, less so after half-time.
bool GoalStands(int32_t goals, int32_t tick);
