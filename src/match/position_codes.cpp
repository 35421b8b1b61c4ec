/*
 * Holds the constant tables that tie position codes, bench places and formations to points,
 * requirements and names. They are indexed from 1, so the row order is the key: row n of
 * PositionPoints and of ZoneRequirements describe the same code, and row n of FormationSlots
 * belongs to name n. Moving a row in one means moving it in the other.
 */
#include "match/position_codes.h"

const OneBased<TPitchPoint, PositionCodeCount> PositionPoints{{{
    {165, 535}, {25, 402},  {98, 475},  {165, 475}, {237, 475}, {98, 415},  {165, 415},
    {237, 415}, {305, 402}, {25, 275},  {98, 320},  {165, 320}, {237, 320}, {98, 230},
    {165, 230}, {237, 230}, {305, 275}, {25, 100},  {98, 140},  {165, 140}, {237, 140},
    {98, 60},   {165, 60},  {237, 60},  {305, 100},
}}};

// Codes 3 to 8 are centre-backs, 11 to 16 midfielders and 18 to 25 forwards; the ratings test such
// code ranges directly, so renumbering would break them.
const OneBased<TZoneRequirement, PositionCodeCount> ZoneRequirements{{{
    {0, -1, -1}, {1, 1, -1}, {2, 1, -1}, {2, -1, -1}, {2, 0, -1}, {2, 1, -1}, {2, -1, -1},
    {2, 0, -1},  {1, 0, -1}, {1, 1, 1},  {3, 1, 0},   {3, -1, 0}, {3, 0, 0},   {3, 1, 1},
    {3, -1, 1},  {3, 0, 1},  {1, 0, 1},  {4, 1, 2},   {4, 1, -1}, {4, -1, -1}, {4, 0, -1},
    {4, 1, -1},  {4, -1, -1}, {4, 0, -1}, {4, 0, 2},
}}};

const OneBased<TZoneRequirement, BenchSize> BenchRequirements{{{
    {0, AnySide, SubstituteRole},
    {1, AnySide, SubstituteRole},
    {2, AnySide, SubstituteRole},
    {3, AnySide, SubstituteRole},
    {3, AnySide, SubstituteRole},
    {4, AnySide, SubstituteRole},
    {4, AnySide, SubstituteRole},
}}};

const OneBased<int32_t, BenchSize> BenchPoints{{{56, 117, 186, 247, 308, 369, 430}}};

// Row 1 has one forward code (20), four midfield codes and five defensive ones, which makes 5-4-1.
const OneBased<OneBased<int32_t, StarterCount>, FormationCount> FormationSlots{{{
    {{{1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8}}},
    {{{1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8}}},
    {{{1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17}}},
    {{{1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8}}},
    {{{1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8}}},
    {{{1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8}}},
    {{{1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8}}},
    {{{1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8}}},
    {{{1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}}},
    {{{1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17}}},
}}};

const OneBased<std::string_view, FormationCount> FormationNames{{{
    "5-4-1", "5-3-2", "4-5-1", "4-4-2", "4-4-2 (1)", "4-4-2 (2)", "4-3-3 (1)", "4-3-3 (2)",
    "3-5-2", "3-4-3",
}}};
