#pragma once
// The pitch of the match engine: 12 zones in four rows of three, numbered 1..12 from a side's own
// goal, so the same square is zone z for the home side and 13 - z for the away side. The per-zone
// constants are indexed by the own zone of the side in possession; the zone routines answer with
// absolute zones (numbered from the home side), as jogos.BallZone holds them.
#include <cstdint>

#include "state/match_day_records.h"
#include "state/one_based.h"

using ZoneTable = OneBased<int32_t, PitchZoneCount>;

// Chances in percent by own zone of the side in possession.
extern const ZoneTable FoulChance;
extern const ZoneTable LostBallFoulChance;
extern const ZoneTable ShotChance;
extern const ZoneTable PassErrorBase;
extern const ZoneTable DuelLossBase;

// Pass targets, own zone to own zone of the passing side.
extern const ZoneTable ForwardPassTargets;
extern const ZoneTable DiagonalPassTargets;
extern const ZoneTable CrossfieldPassTargets;
extern const ZoneTable ReturnPassTargets;
// The goal-kick zones by band of the draw (own zones).
extern const OneBased<int32_t, 6> GoalKickZones;

// The zone as side sees it: unchanged for side 1, mirrored for side 2.
constexpr int32_t MirrorZone(int32_t zone, int32_t side) { return side == AwaySide ? 13 - zone : zone; }
// The opponent of a side (1 for anything but 1).
constexpr int32_t OtherSide(int32_t side) { return side == HomeSide ? AwaySide : HomeSide; }
// The square right in front of the side's own goal.
constexpr int32_t OwnGoalAreaZone(int32_t side) { return MirrorZone(2, side); }
// The side's kick-off square.
constexpr int32_t CentreZone(int32_t side) { return MirrorZone(5, side); }
// A corner square of the side's attacking row; draws once.
int32_t CornerZone(int32_t side);
// Where the side's goal kick lands; draws once.
int32_t GoalKickZone(int32_t side);

// True with chance a in n: reseeds from the clock when the game asks for it, then draws once.
bool ChanceTest(int32_t a, int32_t n);
// Round(base + factor x (y - x)) worked out exactly, factor given in tenths.
int32_t AdjustedChance(int32_t base, int32_t x, int32_t y, int32_t factorTenths);
