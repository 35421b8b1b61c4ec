#pragma once
// What the head-to-head of two clubs lists: every archived meeting either way round in the order
// played, and the totals of each side; and the teams the two pickers offer, ordered by name.
#include <cstdint>
#include <string>
#include <vector>

struct MeetingRow {
    std::u16string Year, Stadium, HomeName, Score, AwayName, Competition;
};
struct HeadToHeadView {
    std::vector<MeetingRow> Rows;
    int32_t Games = 0, WinsA = 0, WinsB = 0, Draws = 0, GoalsA = 0, GoalsB = 0;
    // The count of games and the two clubs' totals (empty without a game).
    std::u16string GamesText, TotalsA, TotalsB;
};
// Competition names come from A's country for every meeting, also B's own competitions.
HeadToHeadView FillHeadToHead(int teamA, int teamB);

// Every team (clubs and national teams) by name, byte-wise ascending as SortRecords leaves it.
std::vector<int32_t> HeadToHeadTeamsByName();
