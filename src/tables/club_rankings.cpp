/*
 * Builds the rows and the column choice of the club rankings from the shared tables Teams, Leagues
 * and GameState, which it only reads. Both views start from the same club list, work out a total
 * for each club, sort, and number the places last, because a place is simply a position in the
 * sorted list. The ranking-points view sorts finished rows, while the all-time view sorts small
 * numeric rows and formats their texts afterwards. Cells follow RankingColumnKinds in both views,
 * so kind 6 sits in cell 3 and kind 5 in cell 4.
 */
#include "tables/club_rankings.h"

#include <algorithm>
#include <span>

#include "state/competition_registry.h"
#include "state/record_sort.h"
#include "state/tables.h"
#include "tables/history_text.h"

namespace {
bool ValidLeague(int league) { return league >= 0 && league < static_cast<int>(Leagues.size()); }

// The clubs of the league's country (the world: every club of the game's countries), in team order.
std::vector<int32_t> ListedClubs(int league) {
    std::vector<int32_t> clubs;
    // Any index outside Leagues other than RankingWorld gives an empty list, and both views then
    // return no rows.
    if (league != RankingWorld && !ValidLeague(league)) return clubs;
    // Country -1 stands for the world and switches off the country test in the loop.
    const int32_t country = league == RankingWorld ? -1 : Leagues[static_cast<std::size_t>(league)].Country;
    // The smaller bound keeps the loop inside Teams when ClubCount exceeds the table.
    const int32_t count = std::min<int32_t>(GameState.ClubCount, static_cast<int32_t>(Teams.size()));
    for (int32_t team = 0; team < count; ++team)
        if (country < 0 || Teams[static_cast<std::size_t>(team)].Country == country) clubs.push_back(team);
    return clubs;
}

void NumberPlaces(std::vector<ClubRankingRow> &rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k].Place = static_cast<int32_t>(k + 1);
}

TAllTimeRow AllTimeRowOf(int32_t team) {
    const TTeam &club = Teams[static_cast<std::size_t>(team)];
    TAllTimeRow row{team, 0, 0, 0};
    // Goals for 60 and against 38 in one kind, then 5 and 9 in another, give a difference of 22 -
    // 4 = 18.
    for (const int32_t kind : RankingColumnKinds) {
        const TAllTimeTotals &totals = club.AllTime[kind];
        row.Points += totals.Points;
        row.GoalsFor += totals.GoalsFor;
        row.GoalDifference += totals.GoalsFor - totals.GoalsAgainst;
    }
    return row;
}

bool ZoneOfEitherCup(int32_t country) {
    const int zone = GetConfederation(country);
    return zone == 0 || zone == 1;
}
}  // namespace

int CompareAllTimeRows(const TAllTimeRow &a, const TAllTimeRow &b) {
    // The first non-zero comparison decides; 0 comes back only when all three values are equal.
    if (const int c = CompareDescending(a.Points, b.Points)) return c;
    if (const int c = CompareDescending(a.GoalDifference, b.GoalDifference)) return c;
    return CompareDescending(a.GoalsFor, b.GoalsFor);
}

std::vector<ClubRankingRow> FillTitlePoints(int league) {
    std::vector<ClubRankingRow> rows;
    for (const int32_t team : ListedClubs(league)) {
        ClubRankingRow row;
        row.Team = team;
        for (std::size_t k = 0; k < RankingColumnKinds.size(); ++k) {
            const int32_t points = Teams[static_cast<std::size_t>(team)].RankingPoints[RankingColumnKinds[k]];
            row.Cells[k] = NumberText(points);
            row.Total += points;
        }
        rows.push_back(std::move(row));
    }
    // The sort must be stable: ListedClubs delivers team order, and clubs with equal totals have
    // to keep it.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ClubRankingRow &a, const ClubRankingRow &b) { return a.Total > b.Total; });
    NumberPlaces(rows);
    return rows;
}

std::vector<ClubRankingRow> FillAllTimeTable(int league) {
    std::vector<TAllTimeRow> sortRows;
    for (const int32_t team : ListedClubs(league)) sortRows.push_back(AllTimeRowOf(team));
    SortRecords(sortRows, CompareAllTimeRows);
    std::vector<ClubRankingRow> rows;
    rows.reserve(sortRows.size());
    for (const TAllTimeRow &sorted : sortRows) {
        ClubRankingRow row;
        row.Team = sorted.Team;
        row.Total = sorted.Points;
        for (std::size_t k = 0; k < RankingColumnKinds.size(); ++k) {
            // The sort row holds only sums, so the figures per kind are read again from the club.
            const TAllTimeTotals &t = Teams[static_cast<std::size_t>(sorted.Team)].AllTime[RankingColumnKinds[k]];
            row.Cells[k] = u"(" + NumberText(t.Points) + u"/" + NumberText(t.GoalsFor) + u"/" +
                           NumberText(t.GoalsAgainst) + u")";
        }
        rows.push_back(std::move(row));
    }
    NumberPlaces(rows);
    return rows;
}

RankingColumns RankingColumnsFor(int league) {
    RankingColumns columns;
    columns.NationalCup = GameState.NationalCupsOn != 0;
    bool continental = false;
    if (league == RankingWorld) {
        columns.WorldCaptions = true;
        for (const TLeague &l : Leagues) continental = continental || ZoneOfEitherCup(l.Country);
    } else if (ValidLeague(league)) {
        const int zone = GetConfederation(Leagues[static_cast<std::size_t>(league)].Country);
        // Zone 0 replaces the default captions 222 and 223, which stay in place for zone 1.
        if (zone == 0) {
            columns.Cup1Text = 220;
            columns.Cup2Text = 221;
        }
        continental = zone == 0 || zone == 1;
    }
    // The second cup and the club world columns depend on the first cup: with it off, all three
    // stay hidden.
    if (continental && GameState.ContinentalCup1On != 0) {
        columns.ContinentalCup1 = columns.ClubWorld = true;
        columns.ContinentalCup2 = GameState.ContinentalCup2On != 0;
    }
    return columns;
}

std::u16string WorldCup1Caption() { return u"Libert./Champ. Leag."; }
std::u16string WorldCup2Caption() { return u"Sul-Amer./UEFA"; }
