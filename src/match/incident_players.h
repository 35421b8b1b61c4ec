#pragma once
// Who scored, who was booked, who got hurt: the engine finds the player through the squares that
// play in a zone of the pitch.
#include <cstdint>

#include "state/match_day_records.h"
#include "state/one_based.h"

// Position codes of the players who play in each own zone, eight entries a zone (repeats weigh).
extern const OneBased<OneBased<int32_t, 8>, PitchZoneCount> ZonePositionCodes;

constexpr int32_t ScorerNormal = -1;
constexpr int32_t ScorerOwnGoal = -2;
// Draw the zone of a card's player.
constexpr int32_t IncidentAnyZone = -1;

// The player of the first slot with that code who is on the pitch; -1 when none.
int32_t OnPitchPlayerAtCode(const TLineup &lineup, int32_t code);
// The scorer of a goal (ScorerNormal) or of an own goal (ScorerOwnGoal) in that line-up; -1 none.
int32_t ChooseScorer(const TLineup &lineup, int32_t mode);
// The player of a card (row IncidentAnyZone) or of an injury (row the ball's zone as the line-up's
// side sees it); -1 none.
int32_t ChooseIncidentPlayer(const TLineup &lineup, int32_t row);
