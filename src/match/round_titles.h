#pragma once
// The title of a section on the round screen (competition, round or stage, leg) and the round part
// of it that the results screen shows again.
#include <cstdint>
#include <string>

struct RoundTitles {
    std::u16string Title;
    std::u16string RoundCaption;  // empty on friendly, club world and national-team days
};

// The titles of section `section` (league row, or continental zone 1/2) of a day of `kind`, from
// the stage counters of the game state.
RoundTitles SectionTitles(int32_t kind, int32_t section);
