#pragma once
// What the season summary lists of a season just ended, read from the histories (placings, title
// coaches, top scorers), which the rollover leaves as they were.
#include <cstdint>
#include <string>
#include <vector>

// One row of a summary grid: a header (Icon 0), a champion (1), a runner-up (2), a top scorer (5).
struct SummaryRow {
    int32_t Icon = 0;
    std::u16string Text;
    int32_t Club = -1;  // whose crest the row shows; -1 none
};

// The league shown first: the current club's country's, else the home country's, else the first.
int32_t DefaultSummaryLeague();
// Every division's champion, runner-up and top scorer of league `league`, then its national cup.
std::vector<SummaryRow> NationalSummary(int32_t league, int32_t season);
// The club world tournament and the continental cups of each zone.
std::vector<SummaryRow> InternationalSummary(int32_t season);
// An amount with a blank between thousand groups: "7 000 000".
std::u16string SpaceGroupedAmount(int64_t amount);
