#pragma once
// The match ratings written after a match: every player in a line-up at the final whistle, and every
// player taken off, rated from the result, the side's statistics and his own events. The two writers
// tally the events of the match once, from its own rows (MatchTallies), for all of its players.
#include <cstdint>

// The rating of a player of `team` in the match of slot, on position code `code` (-1: the usual
// code of his position group); 0 for a player who played too short to be rated.
float RatePlayer(int32_t player, int32_t slot, int32_t team, int32_t code);
// Counts a game for every player in either line-up at the final whistle and appends his rating.
void RecordStarterRatings(int32_t report, int32_t slot);
// Counts a game for every player taken off in the match and appends his rating.
void RecordSubstituteRatings(int32_t report, int32_t slot);
