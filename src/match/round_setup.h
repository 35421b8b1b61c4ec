#pragma once
// The set-up of a section: the day's matches of the section become match slots of RoundMatches
// (clubs, line-ups, substitutions, competition, venue, crowd and gate income), whether the section
// is then played on the clock or at once.
#include <cstdint>
#include <vector>

// What the set-up found besides the slots.
struct SectionSlots {
    // Slots with a human-managed team on either side, in set-up order (at most six).
    std::vector<int32_t> HumanSlots;
    // Per slot (element 0 unused): the row of ClubWorldCupTies or NationalKnockout the match plays,
    // 0 for a group match or a match from Fixtures.
    std::vector<int32_t> Ties;
};

// Empties the section tables and fills slots 1..RoundMatchCount with the matches of section
// `section` (a league row, or continental zone 1/2) of a day of `kind` (0..9). A fixture or tie
// without two teams is never set up.
SectionSlots SetUpSectionSlots(int32_t kind, int32_t section);
// The day's referees into the section's slots: twelve referees serve up to forty slots in turn.
void HandOutReferees();
// The clock interval of a section in milliseconds: the speed for days a human side plays when one
// takes part in the competition (not only in the section), else the other speed.
int32_t SectionClockInterval(int32_t kind, int32_t section);
