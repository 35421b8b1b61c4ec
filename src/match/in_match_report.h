#pragma once
// What the in-match screen reads out of a match slot: the event list of the match so far, the
// statistics box, the clock caption, the coaches and the first leg of a second leg.
#include <cstdint>
#include <optional>
#include <string>

// Events listed before the list ends with "...".
constexpr int InMatchEventLines = 15;

// The event list's markup: one line per event of the match's two teams, a running score on each
// goal, home events on the left with the icon before the text and away events on the right with it
// after; after 15 lines one "..." line stands for the rest.
std::u16string InMatchEventList(int32_t slot);
// Possession in per cent, home and away (adding up to 100): a side behind in goals counts 0.9 of its
// ticks, a side that plays defensively 0.7, both rounded; no ticks at all is even.
struct PossessionShares {
    int32_t Home = 50;
    int32_t Away = 50;
};
PossessionShares InMatchPossession(int32_t slot);
// The statistics box: possession, shots, balls won, misplaced passes and fouls, home then away.
std::u16string InMatchStatistics(int32_t slot);
// The round screen's clock caption for the match: its minute, the half-time text during the break,
// the end of normal time or the final whistle.
std::u16string InMatchClockCaption(int32_t slot, bool halfTimeBreak);
// The half (1 or 2) the match is in.
int32_t InMatchHalf(int32_t slot);
// The coach's name of a side: its coach, or on national-team days a national team's own coach.
std::u16string InMatchCoachName(int32_t team);
// The first leg of today's second leg (national cup, continental knock-out rounds): the goals of
// today's away side, who was at home then, and of today's home side.
struct FirstLegScore {
    int32_t AwaySideGoals = 0;
    int32_t HomeSideGoals = 0;
};
std::optional<FirstLegScore> InMatchFirstLeg(int32_t slot);
