#pragma once
// What the coaches ranking and a coach's title list show: the coaches of a country or of the
// world by prestige and titles, the summary of one coach's titles from the placings, and his
// titles grouped by competition.
#include <cstdint>
#include <string>
#include <vector>

// The world, in place of a country.
constexpr int32_t CoachWorld = -1;

// One sort row of the ranking.
struct TCoachRankRow {
    int32_t Coach = 0;
    int32_t LeagueTitles = 0;        // TCoach.Titles of kind 1
    int32_t CupTitles = 0;           // kind 2
    int32_t ContinentalCup1Titles = 0;  // kind 4
    int32_t ClubWorldTitles = 0;     // kind 5
    int32_t ContinentalCup2Titles = 0;  // kind 6
    int32_t Points = 0;              // prestige; the world list leaves the state championships out
    int32_t Club = -1;
};

// Points, club-world, continental-cup-1, continental-cup-2, league and national-cup titles, all
// descending, then the club index ascending (coaches without a club first).
int CompareCoachRows(const TCoachRankRow &a, const TCoachRankRow &b);

// The country a coach is listed under: his club's while he has one, else his own.
int32_t CoachCountry(int32_t coach);

struct CoachListRow {
    TCoachRankRow Rank;
    int32_t Place = 0;
    std::u16string Name;
    std::u16string Club;  // his club's name while he is employed
    bool Human = false;
};

// The named coaches of a country (CoachWorld: every named coach) in the order of CompareCoachRows.
std::vector<CoachListRow> FillCoachGrid(int32_t country);
// The row of a coach in a list; -1 when he is not in it.
int CoachListRowOf(const std::vector<CoachListRow> &rows, int32_t coach);

// The coach's titles counted from the placings, a line per kind of title ending in CR LF; empty for
// a coach without titles.
std::u16string BuildCoachTitleText(int32_t coach);

// One row of a coach's title list: a competition row (no year) followed by its titles.
struct CoachTitleRow {
    bool IsCompetition = false;
    std::u16string Year;
    std::u16string Name;    // the competition's name, or the champion club's
    int32_t Team = -1;      // the club of a title row
    int32_t Country = -2;   // the flag of a title row; -2 none
    int32_t Competition = -1;
};

// Every title of the coach, by competition index, each in placings order.
std::vector<CoachTitleRow> CoachTitleRows(int32_t coach);
