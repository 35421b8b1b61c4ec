#pragma once
// The 25 squares of the tactics board, what kind of player each asks for, the seven substitute
// requirements and the ten formations. The engine, the computer's selection and the line-up screens
// all read these tables, so they are the one description of where a player stands.
#include <cstdint>
#include <string_view>

#include "state/match_day_records.h"
#include "state/one_based.h"

// Position groups of TPlayer.Position.
constexpr int32_t GroupGoalkeeper = 0;
constexpr int32_t GroupFullBack = 1;
constexpr int32_t GroupCentreBack = 2;
constexpr int32_t GroupMidfielder = 3;
constexpr int32_t GroupForward = 4;
constexpr int PositionGroupCount = 5;

// Side and role values of a requirement that accept anyone.
constexpr int32_t AnySide = -1;
constexpr int32_t AnyRole = -1;
// The role of a substitute requirement: no player has it, so only a group-only pass fills it.
constexpr int32_t SubstituteRole = 12;

// What a square or a substitute shirt asks for.
struct TZoneRequirement {
    int32_t Group = 0;
    int32_t Side = AnySide;  // 1 left, 0 right
    int32_t Role = AnyRole;
};

// The top-left pixel of a shirt on the 465 x 601 pitch picture.
struct TPitchPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

constexpr int FormationCount = 10;

extern const OneBased<TPitchPoint, PositionCodeCount> PositionPoints;
extern const OneBased<TZoneRequirement, PositionCodeCount> ZoneRequirements;
extern const OneBased<TZoneRequirement, BenchSize> BenchRequirements;
// The substitute shirts stand in one column at this x, one y per bench place.
constexpr int32_t BenchColumnX = 390;
extern const OneBased<int32_t, BenchSize> BenchPoints;
// Codes of starter shirts 1..11 of each formation; shirt 1 is always the goalkeeper's code 1.
extern const OneBased<OneBased<int32_t, StarterCount>, FormationCount> FormationSlots;
// The formation names as the formation combo lists them.
extern const OneBased<std::string_view, FormationCount> FormationNames;

// The top-left point of the substitute shirt of bench place 1..7.
inline TPitchPoint BenchShirtPoint(int place) { return {BenchColumnX, BenchPoints[place]}; }
// The line-up slot of starter shirt 1..11: shirt 1 (the goalkeeper) is slot 11, shirt j slot j - 1.
constexpr int SlotOfShirt(int shirt) { return shirt == 1 ? GoalkeeperSlot : shirt - 1; }
// True for a position code 1..25.
constexpr bool IsPositionCode(int32_t code) { return code >= 1 && code <= PositionCodeCount; }
// The position group that a code asks for.
inline int32_t RequiredGroup(int32_t code) { return ZoneRequirements[code].Group; }
