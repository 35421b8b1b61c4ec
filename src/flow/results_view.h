#pragma once
// What the results screen shows of the day just played: the section chosen first, the heading, the
// grid of the section's matches with its header rows, and the details of one match, all read from
// the match archive (reports, ratings, archived events), which nothing here changes.
#include <cstdint>
#include <string>
#include <vector>

// As the screen opens: the league tables after a league day, the world tournament's groups after
// one of its days (the other group stages move on with Continue).
void SettleTablesOfTheDay();

// The section listed when the screen opens: on league and cup days the first league with a human
// club or followed by the user, else 0 (on a cup day before phase 3 a league with a human club
// counts only when its cup has a first-round match); on continental days zone 1; otherwise 0.
int32_t DefaultResultsSection();

// The heading of a section: the league's name, the cup's name (its text alone), the continental
// zone, each with the round caption; the round title on the other days.
std::u16string ResultsHeading(int32_t section);

// One grid row: a match (Report >= 0) or a header row (Report -1, Header set).
struct ResultsGridRow {
    int32_t Report = -1;
    std::u16string Header;
    std::u16string HomeName, Score, AwayName;
    std::string HomeCrest, AwayCrest;  // small crest paths; empty: none
};
// The section's matches of the day in archive order, the header rows (divisions, groups) placed
// between them; a header whose place lies past the rows that exist is left out.
std::vector<ResultsGridRow> ResultsGrid(int32_t section);
// The row selected first: the first match row, -1 when there is none.
int32_t FirstMatchRow(const std::vector<ResultsGridRow> &rows);

// One line of a side's line-up: the position block's first line is bold (the player who finished
// the match there), the earlier links and the starter follow with the minute they went off.
struct LineupLine {
    std::u16string Position;  // empty on the lines after the first, and with language 57
    std::u16string Name;
    std::u16string Rating;    // "--" for none
    std::u16string Minute;    // "63/2º": when he went off; empty on the first line
    bool Bold = false;
    bool Injured = false;
    bool Substituted = false;
};

struct EventLine {
    bool Home = true;
    std::u16string Text;  // goals: "1x0 Name 12/1º"; cards: "Name 40/1º"
    int32_t Card = 0;     // 1 yellow, 2 red, 3 second yellow; 0 for a goal
};

struct ResultsMatchDetails {
    int32_t HomeTeam = -1, AwayTeam = -1;
    std::u16string HomeName, AwayName, Stadium, Score, Shootout;
    std::string HomeCrest, AwayCrest;
    bool ShowsAttendance = false;
    std::u16string Attendance, AttendanceHint, Income;
    int32_t HomePossession = 0, AwayPossession = 0;
    int32_t HomeStats[4] = {}, AwayStats[4] = {};  // balls won, shots, misplaced passes, fouls
    std::u16string HomeTactics[3], AwayTactics[3];  // style, counter-attack, marking
    std::vector<LineupLine> HomeLineup, AwayLineup;
    std::vector<EventLine> Goals, Cards;
};
ResultsMatchDetails DescribeResult(int32_t report);
