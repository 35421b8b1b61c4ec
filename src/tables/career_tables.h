#pragma once
// The career tables of a coach and of a player, one page at a time, as text in the labels' HTML
// subset: a header line, one line per season and club (newest first) and a totals line over the
// whole career. The coaches ranking, the player history and the club screen show them.
#include <cstdint>
#include <string>

// One page of a career table.
struct t_info {
    int32_t NextRow = -1;      // first row of the next page; -1 when there is none
    int32_t HasPrevious = -1;  // 1 when the page does not start at the first row, else -1
    std::u16string Html;
};

constexpr int32_t CoachCareerPageRows = 15;
constexpr int32_t PlayerCareerPageRows = 17;

// The page of the coach's career that starts at row firstRow (below 0 counts as 0).
t_info BuildCoachCareerHtml(int32_t coach, int32_t firstRow);
// The page of the player's career that starts at row firstRow (below 0 counts as 0). Its header
// names pictures 15, 2, 1 and 3 of the showing label's picture list. The first page of a player
// with a club but no row of this season yet starts with a line of zeros for this season's club.
t_info BuildPlayerCareerHtml(int32_t player, int32_t firstRow);
