#pragma once
// What the finished-match viewer shows of one row of MatchReports: the two clubs and the score, the
// ground, crowd and gate, the match's archived events as rows with their icons, a side's starting
// eleven with the formation and tactics, and the statistics of both sides.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/shirt_labels.h"

// The event rows listed before one "..." row stands for the rest.
constexpr int ViewerEventLines = 15;

struct ViewerHeading {
    int32_t HomeTeam = -1, AwayTeam = -1;
    std::u16string HomeName, AwayName, HomeGoals, AwayGoals, Stadium;
    std::string HomeCrest, AwayCrest;  // crest paths; empty for none
    // The crowd is shown for the matches of the kinds that count it (not the club world
    // tournament's, not the national teams'), by the kind stored with the match.
    bool ShowsAttendance = false;
    std::u16string Attendance, AttendanceHint, Income;
};
// The heading of a report; an index outside the table gives an empty heading.
ViewerHeading DescribeViewedMatch(int32_t report);

struct ViewerEvent {
    bool Home = true;      // home events stand on the left with the icon before the text
    std::u16string Icon;   // "i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"; empty for none
    std::u16string Text;   // "1x0 - Name - 23' - 1º"
};
struct ViewerEvents {
    std::vector<ViewerEvent> Rows;  // at most ViewerEventLines
    bool More = false;              // more events than rows
};
// The report's archived events in the order they happened, a running score on each goal.
ViewerEvents ViewerEventRows(int32_t report);

struct ViewerShirt {
    int32_t Slot = 0;         // 1..11, 11 the goalkeeper
    int32_t Code = 0;         // the position code 1..25 the slot stood on
    int32_t Player = 0;       // 0 for an empty place: the empty shirt without a caption
    bool Improvised = false;  // the player's group is not the one the code asks for
    std::u16string Html;      // the name label under the shirt, as the in-match pitch shows it
    std::u16string Hint;      // why he is improvised; empty otherwise
};
// The slots of a side (1 home, 2 away) that stood on the pitch, slot order; names too wide for the
// shirt are shortened by the width the screen measures.
std::vector<ViewerShirt> ViewerLineup(int32_t report, int32_t side, const TextWidth &width);
// Defenders, midfielders and forwards of the side's ten outfield slots: "4-4-2".
std::u16string ViewerFormation(int32_t report, int32_t side);
// The side's play style, marking and counter-attack names.
std::array<std::u16string, 3> ViewerTactics(int32_t report, int32_t side);

struct ViewerStatistics {
    int32_t HomePossession = 50, AwayPossession = 50;  // per cent; even when neither side had the ball
    // Shots, balls won, misplaced passes, fouls.
    std::array<int32_t, 4> Home{}, Away{};
};
ViewerStatistics ViewerStatisticsOf(int32_t report);
