#pragma once
// The round screen's clock interval in milliseconds for each entry of the two speed choices of the
// options: one for days a human club plays, one for the other matches. They differ only in their two
// fastest entries.
#include <cstdint>

enum class SpeedTable {
    HumanMatches,  // settings key "opvelocidade", TGameState.MatchSpeed
    OtherMatches,  // settings key "opnhvelocidade", TGameState.OtherMatchSpeed
};

inline constexpr int SpeedChoiceCount = 7;

// The interval of entry index 0..6; any other index gives 600 ms.
int32_t SpeedFromIndex(SpeedTable table, int32_t index);
// The entry whose interval is milliseconds, or -1 when no entry has it.
int SpeedIndex(SpeedTable table, int32_t milliseconds);
