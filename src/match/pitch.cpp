/*
 * Holds the zone tables of the match engine and the draws that use them. Tables are read by a
 * side's own zone, and results are mirrored into absolute zones for the away side. The chance
 * helpers turn percentages into outcomes.
 */
#include "match/pitch.h"

#include "state/random.h"
#include "state/rounding.h"

const ZoneTable FoulChance{{{5, 3, 5, 10, 10, 10, 10, 10, 10, 10, 2, 10}}};
const ZoneTable LostBallFoulChance{{{5, 3, 5, 20, 20, 20, 40, 40, 40, 30, 2, 30}}};
const ZoneTable ShotChance{{{0, 0, 0, 1, 1, 1, 10, 20, 10, 60, 85, 60}}};
const ZoneTable PassErrorBase{{{5, 3, 5, 30, 30, 30, 50, 45, 50, 40, 40, 40}}};
const ZoneTable DuelLossBase{{{5, 3, 5, 20, 20, 20, 40, 40, 40, 30, 30, 30}}};

const ZoneTable ForwardPassTargets{{{4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 12, 11}}};
const ZoneTable DiagonalPassTargets{{{5, 4, 5, 8, 7, 8, 11, 12, 11, 12, 10, 10}}};
const ZoneTable CrossfieldPassTargets{{{3, 6, 1, 9, 9, 12, 12, 10, 10, 8, 8, 8}}};
const ZoneTable ReturnPassTargets{{{2, 8, 2, 5, 11, 5, 8, 5, 8, 7, 9, 9}}};
const OneBased<int32_t, 6> GoalKickZones{{{5, 6, 4, 8, 9, 7}}};

int32_t CornerZone(int32_t side) {
    // Not a plain mirror: each side has its own pair of squares for the two halves of the draw.
    if (Random(100) > 50) return side == HomeSide ? 10 : 1;
    return side == HomeSide ? 12 : 3;
}

// Of 100 equal draws, the six bands take 33, 33, 14, 5, 6 and 9.
int32_t GoalKickZone(int32_t side) {
    const int32_t r = 1 + Random(100);
    int band = 6;
    if (r <= 33)
        band = 1;
    else if (r <= 66)
        band = 2;
    else if (r <= 80)
        band = 3;
    else if (r <= 85)
        band = 4;
    else if (r <= 91)
        band = 5;
    return MirrorZone(GoalKickZones[band], side);
}

bool ChanceTest(int32_t a, int32_t n) {
    ReseedFromClock();
    return a >= Random(n) + 1;
}

// Base 50, x 60, y 70 and factor 5 give 500 + 50 = 550 tenths, so 55. The 64-bit sum avoids
// overflow, but the result is not limited to 0..100.
int32_t AdjustedChance(int32_t base, int32_t x, int32_t y, int32_t factorTenths) {
    const int64_t tenths = int64_t{base} * 10 + int64_t{factorTenths} * (int64_t{y} - x);
    return static_cast<int32_t>(RoundRatioBy<10>(tenths));
}
