#pragma once
// The search for the player of one square among a team's candidates, which the computer's line-ups
// and the line-up screen's automatic selection share: the square's own group with its side and role
// first, then the groups a square may fall back on, each with looser side and role.
#include <cstdint>
#include <vector>

#include "match/position_codes.h"

// One candidate of the team being selected.
struct TAiCandidate {
    int32_t Player = 0;
    int32_t Score = 0;
    uint8_t Taken = 0;
    uint8_t Pad9[3]{};
    int32_t Energy = 0;
    int32_t Unused = 0;
    int32_t Side = 0;
    int32_t Role = 0;
    int32_t Group = 0;
};

// The goal is filled by a goalkeeper only (the line-up screen), or by a full-back or a centre-back
// when no goalkeeper is left (the computer's line-ups).
enum class GoalkeeperFallback { None, Defenders };

// The first untaken candidate, in list order, that fits the requirement of a square (code -1: a
// bench shirt); he is marked with `mark`. -1 when none fits.
int32_t PickCandidateFrom(std::vector<TAiCandidate> &candidates, const TZoneRequirement &requirement,
                          int32_t code, GoalkeeperFallback fallback, uint8_t mark = 1);
