#pragma once
// What the national-team tournament screen shows of the season's tournament (kind 7, 8 or 9, the
// kind of today): the groups, each group's six matches with venues and results, and the knock-out
// tree as far as the tournament has got, the rounds not yet known under their placeholders.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/standings_view.h"

// Groups of the tournament of today's kind: 8, 3 or 4; 0 on a day of no tournament.
int32_t NationalGroupCount();
// The group opened first: the group of the national team whose turn it is during the first two
// group rounds, else group 1 (A).
int32_t FirstNationalGroup();
// The table of group 1..8 on today's kind.
std::vector<TableRow> NationalGroupTable(int32_t group);

// A match row: the score is "x" until the match has a report, then home goals "x" away goals.
struct TournamentMatchRow {
    std::u16string Venue;
    int32_t Home = -1, Away = -1;  // -1 while the place is not known (a placeholder name instead)
    std::u16string HomeName, AwayName, Score = u"x";
    int32_t Report = -1;           // the MatchReports row once played
};
// The six matches of a group: rounds 1..3, two matches each, slots as the four-team pairing gives.
std::vector<TournamentMatchRow> NationalGroupMatches(int32_t group);

// The knock-out rows 1..16 (element k - 1): the world tournament's round of 16 (rows 1..8), then the
// quarter-finals (9..12), semi-finals (13, 14), final (15) and third-place match (16); the smaller
// tournaments have no round of 16. Number is the tie's number as the tree shows it.
struct KnockoutRow {
    bool Shown = true;
    std::u16string Number;
    TournamentMatchRow Match;
};
std::array<KnockoutRow, 16> NationalKnockoutRows();
