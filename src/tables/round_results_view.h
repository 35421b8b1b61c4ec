#pragma once
// What the results by round list: the rounds a competition's chooser offers, and the matches of one
// round of a league (all divisions) or of a continental group stage (all eight groups) in Fixtures
// order under their division or group headers. The rows are never sorted.
#include <cstdint>
#include <string>
#include <vector>

// One item of the round chooser: the (round, leg) pair of Fixtures and the number shown.
struct RoundChoice {
    int32_t Round = 0;
    int32_t Leg = 0;
    int32_t Number = 0;
};
// The rounds of a competition kind: 1 the league in the game's format, 4 and 6 the group stages.
std::vector<RoundChoice> RoundChoices(int kind);
// The item of a (round, leg) pair; -1 when none stands for it (the season past its last round).
int32_t RoundChoiceIndex(const std::vector<RoundChoice> &choices, int32_t round, int32_t leg);

// Fixture of a row: the match's index in Fixtures once played; these for the other rows.
constexpr int32_t UnplayedRow = -1;
constexpr int32_t HeaderRow = -2;

struct RoundResultRow {
    int32_t Fixture = HeaderRow;
    std::u16string Header;  // header rows only
    int32_t Home = -1, Away = -1;
    std::u16string HomeName, Score, AwayName, Attendance, Income;
};
// The matches of Fixtures of (kind, region, round, leg), region the league row or the zone (1
// South America, 2 Europe), with a header before each division's or group's first place; a header
// whose place lies past the rows that exist is left out.
std::vector<RoundResultRow> RoundResults(int kind, int32_t region, int32_t round, int32_t leg);
