#pragma once
// The bookkeeping at the end of a section: every result written back into its fixture, the tables
// and the club and coach records; wages, gate income and loan interest; the statistics adjusted and
// the matches archived with their events and ratings; the players' recovery; and, after a second
// leg, the two-legged ties settled.
#include <cstdint>

class RoundTickObserver;

// Books slots 1..RoundMatchCount of the section just played (today's kind). onClock: the section
// ran on the clock, so its shoot-outs may be shown.
void BookSection(int32_t kind, int32_t section, bool onClock, RoundTickObserver *observer);

// Coach records, table standing, ranking points and the heavy-defeat notice of one match.
void RecordMatchResult(int32_t kind, int32_t home, int32_t away, int32_t homeGoals, int32_t awayGoals);
// The round number the archive stores with the matches of today's kind.
int32_t ArchivedRoundNumber(int32_t kind);
