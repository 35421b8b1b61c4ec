#pragma once
// Penalties kicked by or against a side that a human coaches, on a watched match: the rules of the
// two penalty dialogs. The dialogs themselves sit behind the match port; when the port shows
// none, the computer decides the kick as for any other side.
#include <cstdint>
#include <vector>

#include "match/set_pieces.h"
#include "state/match_day_records.h"

// The players of the line-up on the pitch, in the board's display order of their squares.
std::vector<int32_t> PenaltyKickerCandidates(const TLineup &lineup);
// The keeper a human side's kicker faces: slot 11 while on the pitch, else the first goalkeeper on
// it, else the first player on it; -1 when nobody is on the pitch.
int32_t KeeperFacingHumanKick(const TLineup &defending);
// The keeper a computer kicker faces: whoever holds slot 11, on the pitch or not, else as above.
int32_t KeeperFacingComputerKick(const TLineup &defending);
// The computer's kicker against a human side: its set-piece taker while he is on the pitch in the
// kicking line-up, else the last outfield player on it.
int32_t ComputerKickerAgainstHuman(int32_t team, const TLineup &lineup);
// The dialogs' own chance of the kick, from both players' traits; draws once.
bool DialogPenaltyScores(int32_t taker, int32_t keeper);
// The penalty of side `side` of the match in slot when one of the two sides is human-managed.
TKick HumanPenalty(int32_t slot, int32_t side);
