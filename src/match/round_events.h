#pragma once
// An event of the matches being played as the round screen shows it in its match's row: the text
// with its colour, bold mark and minute, the icon, the sound and whether the in-match screen opens.
#include <cstdint>
#include <string>

// What the screen shows and does for one event (ShowMatchEvent).
struct RoundEventLine {
    int32_t Slot = 0;
    int32_t Side = 1;               // 1 home, 2 away
    std::u16string Html;            // the event label's markup, colour, bold mark and minute included
    std::string Icon;               // "i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub" or empty
    // "gol" when the event's side is human-managed, "goladv" when only the other side is, for
    // goals, own goals and free-kick goals; else empty. The screen plays it when sounds are on.
    std::string Sound;
    // A human side's player sent off (also after a second caution): the screen stops the clock,
    // plays "expulsao" and opens the in-match screen on this slot.
    bool OpensInMatchScreen = false;
};

// The line of DayEvents row `dayEvent`; an empty line for a row that does not exist.
RoundEventLine DescribeRoundEvent(int32_t dayEvent);
