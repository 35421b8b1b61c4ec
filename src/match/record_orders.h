#pragma once
// The rows and comparison routines with which the referee draw and the top-scorer race are sorted
// by SortRecords; each answers negative when a comes first.
#include <cstdint>

// One referee in the day's draw.
struct TRefereeDrawRow {
    int32_t Referee = 0;  // referee number 1..42
    int32_t Rating = 0;
    int32_t Key = 0;      // random tie-break key
};

// One scorer of a competition in the top-scorer race.
struct TScorerRow {
    int32_t Player = 0;
    int32_t Goals = 0;
    int32_t Games = 0;
    int32_t Team = 0;
};

// Rating descending, then random key ascending.
int RefereeOrder(const void *a, const void *b);
// Goals descending, then games ascending: the fewer games, the better the scorer.
int TopScorerOrder(const void *a, const void *b);
