#pragma once
// The order of a day's sections on league, national-cup and continental days: one country after
// another in the order of Leagues (a cup in its first phase skips the countries whose cup has no
// first-round match), or the two continental zones, 1 then 2. A country is played on the clock
// when a human club plays in it, the user follows it, or it is the country shown for want of any
// such; the others at once. Continental zones are always on the clock.
#include <cstdint>

struct SectionTurn {
    bool Found = false;   // false: every section of the day has been played
    bool OnClock = false;
};

// Moves RoundSection past the countries that have nothing to play today and tells whether the
// section it stands on is played on the clock.
SectionTurn FindSection(int32_t kind);
// The round, leg and stage counters of the day's competition after its last section.
void AdvanceDayCounters(int32_t kind);
