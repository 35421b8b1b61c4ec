/*
 * Builds display rows by scanning whole tables and sorting the result by date. Club lists come
 * from Fixtures, filtered by a kind that FixtureListChoices supplies, and each row is turned into
 * text at once. Player lists join the two rating tables to MatchReports through the report index
 * each rating carries.
 */
#include "tables/fixture_list_view.h"

#include <algorithm>
#include <cstdio>

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/dates.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"
#include "tables/competition_names.h"
#include "tables/history_text.h"

namespace {

// Needs a club that is a valid index into Teams, which FillFixtureList checks before calling.
FixtureRow AddFixtureRow(int club, std::size_t i) {
    const TFixture &f = Fixtures[i];
    FixtureRow row;
    row.Date = f.Date;
    // The weekday texts sit just after 330, so a DayOfWeek of 3 reads text 333; text 330 itself
    // labels the picker's entry for every kind.
    row.Weekday = GetLanguageText(330 + DayOfWeek(f.Date));
    row.Home = f.HomeTeam == club;
    row.HomeOrAway = GetLanguageText(row.Home ? 206 : 208);
    row.HomeName = TeamNameText(f.HomeTeam);
    row.AwayName = TeamNameText(f.AwayTeam);
    row.Competition = HistoryCompetitionName(f.Kind, Teams[static_cast<std::size_t>(club)].Country);
    row.Score = u"x";
    // Until the match is played, Fixture stays -1, the score is a bare x, and attendance and
    // income stay empty.
    if (f.Played) {
        row.Fixture = static_cast<int32_t>(i);
        row.Score = NumberText(f.HomeGoals) + u"x" + NumberText(f.AwayGoals);
        row.Attendance = Utf8ToUtf16(FormatNumber(f.Attendance));
        row.Income = u"$ " + FormatNumberWide(f.Income);
    }
    return row;
}

std::u16string ReportText(const TMatchReport &r) {
    return TeamNameText(r.HomeTeam) + u" " + NumberText(r.HomeGoals) + u" x " + NumberText(r.AwayGoals) + u" " +
           TeamNameText(r.AwayTeam);
}
}  // namespace

std::vector<FixtureRow> FillFixtureList(int club, int kind) {
    std::vector<FixtureRow> rows;
    if (club < 0 || club >= static_cast<int>(Teams.size())) return rows;
    for (std::size_t i = 0; i < Fixtures.size(); ++i) {
        const TFixture &f = Fixtures[i];
        if ((kind == -1 || f.Kind == kind) && (f.HomeTeam == club || f.AwayTeam == club)) rows.push_back(AddFixtureRow(club, i));
    }
    // Stable, so matches on the same date keep their Fixtures order.
    std::stable_sort(rows.begin(), rows.end(), [](const FixtureRow &a, const FixtureRow &b) { return a.Date < b.Date; });
    return rows;
}

std::vector<FixtureChoice> FixtureListChoices(int club) {
    // Kind -1 is the value FillFixtureList takes as no filter, and this entry is there even for a
    // club out of range.
    std::vector<FixtureChoice> choices{{GetLanguageText(330), -1}};
    if (club < 0 || club >= static_cast<int>(Teams.size())) return choices;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    choices.push_back({HistoryCompetitionName(1, team.Country), 1});
    if (GameState.NationalCupsOn) choices.push_back({HistoryCompetitionName(2, team.Country), 2});
    if (team.ContinentalCup1Group > 0) choices.push_back({HistoryCompetitionName(4, team.Country), 4});
    if (team.ContinentalCup2Group > 0) choices.push_back({HistoryCompetitionName(6, team.Country), 6});
    choices.push_back({GetLanguageText(212), 0});
    return choices;
}

std::u16string RatingText(float rating) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so a float 6.1 held as 6.0999999
    // still prints as 6.1.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(rating));
    return Utf8ToUtf16(text);
}

std::vector<PlayerMatchRow> CollectPlayerMatches(int player) {
    std::vector<std::pair<int32_t, float>> pairs;
    if (player < 1) return {};
    for (const TStarterRating &r : StarterRatings)
        if (r.Player == player) pairs.emplace_back(r.MatchReport, r.Rating);
    for (const TSubstituteRating &r : SubstituteRatings)
        if (r.Player == player) pairs.emplace_back(r.MatchReport, r.Rating);
    std::vector<PlayerMatchRow> rows;
    // Walking backwards puts the latest rating first, and the stable sort below keeps that order
    // among matches of one date.
    for (auto p = pairs.rbegin(); p != pairs.rend(); ++p) {
        // A rating whose report index is outside MatchReports is left out, as there is no match to
        // describe.
        if (p->first < 0 || static_cast<std::size_t>(p->first) >= MatchReports.size()) continue;
        const TMatchReport &report = MatchReports[static_cast<std::size_t>(p->first)];
        rows.push_back({p->first, report.Date, ReportText(report), RatingText(p->second)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const PlayerMatchRow &a, const PlayerMatchRow &b) { return a.Date > b.Date; });
    return rows;
}
