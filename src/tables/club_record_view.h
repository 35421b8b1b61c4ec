#pragma once
// What a club's record lists: per season (at most the last 21, newest first) a season row with the
// totals of every archived match and the season's coaches, then one row per competition kind
// played that season with its totals and the club's placing; and the line of titles by
// competition. Built from PastResults, CompetitionFinishes and CoachSeasons; nothing is changed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ClubRecordRow {
    int32_t Season = 0;         // the season the row belongs to
    bool SeasonRow = false;     // the season's totals (year and coaches shown), else a competition row
    int32_t Kind = -1;          // competition rows: 0..6
    std::u16string Year, Competition, Placing, Coaches;
    int32_t Games = 0, Wins = 0, Defeats = 0, Draws = 0, GoalsFor = 0, GoalsAgainst = 0;
};

// How far the club got in a competition kind in a season, as its record reads it: empty for
// friendlies, for a finish that was never written and for a stage or placing outside its names.
std::u16string PlacingText(int club, int kind, int season);
// The distinct coaches of the club's season in the order of their first record, joined by ",".
std::u16string SeasonCoachNames(int club, int season);
// The rows of one season: nothing when the club played no archived match in it.
std::vector<ClubRecordRow> AddSeasonRows(int club, int season, bool continentalNames);
// Every season shown, newest first; nothing for a club index outside the clubs.
std::vector<ClubRecordRow> ClubRecordRows(int club);

// Titles of every season: divisions 1..4, national cup, continental cups 1 and 2, club world
// tournament, and the kind-3 titles that no line shows.
struct ClubTitleCounts {
    std::array<int32_t, 4> Divisions{};
    int32_t Cup = 0, Continental1 = 0, Continental2 = 0, World = 0, Other = 0;
};
ClubTitleCounts CountClubTitles(int club);
// "piece:count; " for each title counted, in the line's order; empty without titles.
std::u16string ClubTitlesLine(int club);
