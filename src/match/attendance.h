#pragma once
// How many spectators come into the home club's four stadium sectors (1 general, 2 stands, 3 seats,
// 4 boxes) for a match of the league, the national cup, a continental cup or a friendly, and what
// they pay. Every rule fills the sectors by its own percentages, then runs the same frame: negative
// crowds replaced, the ticket prices of a human home club, the cap, the minimum crowds.
#include <cstdint>

#include "state/one_based.h"

using SectorCrowd = OneBased<int32_t, 4>;

SectorCrowd LeagueAttendance(int32_t home, int32_t away);
SectorCrowd CupAttendance(int32_t home, int32_t away);
SectorCrowd FriendlyAttendance(int32_t home, int32_t away);
// zone: the continental zone of the section (1 South American, 2 European).
SectorCrowd ContinentalCup1Attendance(int32_t home, int32_t away, int32_t zone);
SectorCrowd ContinentalCup2Attendance(int32_t home, int32_t away, int32_t zone);
// The rule of a competition kind (0, 1, 2, 4, 6); every other kind has no crowd.
SectorCrowd AttendanceOfKind(int32_t kind, int32_t home, int32_t away, int32_t zone);

int64_t TotalAttendance(const SectorCrowd &crowd);
// The sum over the sectors of the crowd times the home club's ticket price, in whole money units.
int64_t GateIncome(int32_t home, const SectorCrowd &crowd);
