/*
 * Filters PastResults down to the meetings of two teams, whichever was at home, and turns each
 * into a text row while adding it to A's and B's totals. The summary texts are written after the
 * loop, once the counts are final. The picker list is separate: it sorts team indices by name and
 * leaves Teams itself in place.
 */
#include "tables/head_to_head_view.h"

#include <cstring>

#include "state/language.h"
#include "state/record_sort.h"
#include "state/tables.h"
#include "state/codepage.h"
#include "tables/competition_names.h"
#include "tables/history_text.h"

namespace {

// The caller passes the numbers from one side's view; B's line is the same call with each pair
// swapped.
std::u16string SideTotals(int32_t wins, int32_t defeats, int32_t scored, int32_t conceded) {
    return NumberText(wins) + GetLanguageText(79) + u" " + NumberText(defeats) + GetLanguageText(81) + u" " + NumberText(scored) +
           GetLanguageText(82) + u" " + NumberText(conceded) + GetLanguageText(83);
}

struct NamedTeam {
    int32_t Team = 0;
};
// Compares the stored bytes without case folding, so every capital A to Z sorts before any
// lowercase letter, and bytes from 0x80 up sort after both.
int CompareClubNames(const NamedTeam &a, const NamedTeam &b) {
    const std::string_view x = Teams[static_cast<std::size_t>(a.Team)].Name.view();
    const std::string_view y = Teams[static_cast<std::size_t>(b.Team)].Name.view();
    const int c = x.compare(y);  // char_traits<char> compares as unsigned bytes
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
}  // namespace

HeadToHeadView FillHeadToHead(int teamA, int teamB) {
    HeadToHeadView view;
    const int32_t country = IsTeamIndex(teamA) ? Teams[static_cast<std::size_t>(teamA)].Country : -1;
    for (const TPastResult &r : PastResults) {
        const bool aHome = r.HomeTeam == teamA && r.AwayTeam == teamB;
        if (!aHome && !(r.HomeTeam == teamB && r.AwayTeam == teamA)) continue;
        MeetingRow row;
        row.Year = YearText(r.Season);
        // The stadium is read from the home team's present record, not from the archived result.
        if (IsTeamIndex(r.HomeTeam)) row.Stadium = Cp1252ToUtf16(Teams[static_cast<std::size_t>(r.HomeTeam)].StadiumName.view());
        row.HomeName = TeamNameText(r.HomeTeam);
        row.Score = NumberText(r.HomeGoals) + u"x" + NumberText(r.AwayGoals);
        row.AwayName = TeamNameText(r.AwayTeam);
        row.Competition = HistoryCompetitionName(r.CompetitionKind, country);
        view.Rows.push_back(std::move(row));
        // Turns home and away goals into A's and B's: a 1x3 with A away gives a = 3 and b = 1, a
        // win for A.
        const int32_t a = aHome ? r.HomeGoals : r.AwayGoals, b = aHome ? r.AwayGoals : r.HomeGoals;
        ++view.Games;
        view.GoalsA += a;
        view.GoalsB += b;
        if (a > b) ++view.WinsA;
        else if (b > a) ++view.WinsB;
        else ++view.Draws;
    }
    // Only a count of exactly 1 takes text 75; 0 takes 76 like the larger counts.
    view.GamesText = NumberText(view.Games) + u" " + GetLanguageText(view.Games == 1 ? 75 : 76);
    if (view.Games > 0) {
        view.TotalsA = SideTotals(view.WinsA, view.WinsB, view.GoalsA, view.GoalsB);
        view.TotalsB = SideTotals(view.WinsB, view.WinsA, view.GoalsB, view.GoalsA);
    }
    return view;
}

std::vector<int32_t> HeadToHeadTeamsByName() {
    std::vector<NamedTeam> named(Teams.size());
    for (std::size_t t = 0; t < Teams.size(); ++t) named[t].Team = static_cast<int32_t>(t);
    SortRecords(named, CompareClubNames);
    std::vector<int32_t> teams;
    teams.reserve(named.size());
    for (const NamedTeam &n : named) teams.push_back(n.Team);
    return teams;
}
