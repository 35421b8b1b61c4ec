#pragma once
// What the club rankings show: the clubs of one league's country, or of every league (the world),
// by their ranking points per competition kind, or by their all-time points, goal difference and
// goals for, and which of the competition columns apply. Foreign clubs are never listed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The world, in place of a league index.
constexpr int RankingWorld = -1;

// The columns, in the order they stand: league, national cup, continental cup 1, continental cup 2,
// club world tournament.
constexpr std::array<int32_t, 5> RankingColumnKinds{1, 2, 4, 6, 5};

struct ClubRankingRow {
    int32_t Team = -1;
    int32_t Place = 0;  // 1, 2, 3 ... down the list, equal totals included
    std::array<std::u16string, 5> Cells;  // by RankingColumnKinds
    int32_t Total = 0;
};

// One sort row of the all-time view.
struct TAllTimeRow {
    int32_t Team = 0;
    int32_t Points = 0;
    int32_t GoalDifference = 0;
    int32_t GoalsFor = 0;
};

// More points first, then the larger goal difference, then more goals for.
int CompareAllTimeRows(const TAllTimeRow &a, const TAllTimeRow &b);

// The ranking-points view: each club's points of the five kinds and their sum, by the sum
// descending; equal sums stay in team order.
std::vector<ClubRankingRow> FillTitlePoints(int league);
// The all-time view: "(points/goals for/goals against)" of each kind, the points summed, in the
// order of CompareAllTimeRows (rows equal in all three as SortRecords leaves them).
std::vector<ClubRankingRow> FillAllTimeTable(int league);

// Which columns show and what the continental ones are called.
struct RankingColumns {
    bool NationalCup = true;
    bool ContinentalCup1 = false;
    bool ContinentalCup2 = false;
    bool ClubWorld = false;
    int32_t Cup1Text = 222;  // language texts of the continental captions
    int32_t Cup2Text = 223;
    bool WorldCaptions = false;  // the world's captions name both zones' cups
};

// The columns for a league's country: continental ones only for a country of either zone and
// while the first continental cup is played. The world shows the continental columns of every
// zone it lists.
RankingColumns RankingColumnsFor(int league);
// The world's captions of the two continental columns.
std::u16string WorldCup1Caption();
std::u16string WorldCup2Caption();
