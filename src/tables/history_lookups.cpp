// Lookups of the history tables. They scan: these tables grow by a few rows per competition and
// season, and are read by screens, not per match event.
#include "state/competition_registry.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
// The team of the newest place-1 row of a competition, of one season or any (season -1).
int NewestChampion(int competition, int season) {
    if (competition <= 0) return -1;  // no such competition: nothing to find
    // Rows are appended as seasons pass, so the first match from the end is the newest.
    for (auto row = Placings.rbegin(); row != Placings.rend(); ++row)
        if (row->Competition == competition && row->Place == 1 && (season < 0 || row->Season == season))
            return row->Team;
    return -1;
}

// Returns the lowest matching index, so among duplicates the oldest row wins, the opposite of
// NewestChampion.
template <typename Row, typename Match>
int FirstRow(const std::vector<Row> &table, Match match) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (match(table[i])) return static_cast<int>(i);
    return -1;
}

// Adds one meeting seen from A's side: goals for A and for B.
void CountMeeting(THeadToHead &summary, int goalsA, int goalsB) {
    // The caller puts the goals in A, B order first; home and away are unknown here.
    ++summary.Games;
    summary.GoalsA += goalsA;
    summary.GoalsB += goalsB;
    if (goalsA > goalsB) ++summary.WinsA;
    else if (goalsA < goalsB) ++summary.WinsB;
    else ++summary.Draws;
}

// Each call overwrites the one before, so after a scan in table order the last meeting in
// PastResults remains.
void NoteLastMeeting(THeadToHead &summary, const TPastResult &result) {
    summary.LastSeason = result.Season;
    summary.LastKind = result.CompetitionKind;
    summary.LastHomeTeam = result.HomeTeam;
    summary.LastAwayTeam = result.AwayTeam;
    summary.LastHomeGoals = result.HomeGoals;
    summary.LastAwayGoals = result.AwayGoals;
}
}  // namespace

int GetLatestLeagueChampion(int country) { return NewestChampion(FindCompetition(1, country, 1), -1); }

// A negative season is not rejected: NewestChampion takes it as any season and returns the latest
// champion.
int GetSeasonChampion(int kind, int country, int season) {
    return NewestChampion(FindCompetition(kind, country, 1), season);
}

int GetPlacingTeam(int country, int place, int season, int kind, int division) {
    const int competition = FindCompetition(kind, country, division);
    // Stops before the scan when the competition is not found, since AddPlacing stores whatever
    // index FindCompetition gave and such rows could otherwise match.
    if (competition <= 0) return -1;
    const int row = FirstRow(Placings, [&](const TPlacing &p) {
        return p.Competition == competition && p.Season == season && p.Place == place;
    });
    return row < 0 ? -1 : Placings[static_cast<std::size_t>(row)].Team;
}

// Title rows hold kind, region and division themselves, so no competition index is looked up. For
// kinds 4 and 6 AddTitleCoach stored the zone being played, so region must be that zone here.
int GetTitleCoach(int region, int place, int season, int kind, int division) {
    const int row = FirstRow(TitleCoaches, [&](const TTitleCoach &t) {
        return t.Season == season && t.CompetitionKind == kind && t.Region == region && t.Place == place &&
               t.Division == division;
    });
    return row < 0 ? -1 : TitleCoaches[static_cast<std::size_t>(row)].Coach;
}

int FindTopScorerRecord(int competition, int season) {
    return FirstRow(TopScorers,
                    [&](const TTopScorer &t) { return t.Season == season && t.Competition == competition; });
}

// The report is found by date and home team alone, which relies on a team hosting no more than one
// match a day.
int FindFixtureReport(int fixture) {
    const TFixture *match = RowAt(Fixtures, fixture);
    if (!match) return -1;
    return FirstRow(MatchReports, [&](const TMatchReport &r) {
        return r.Date == match->Date && r.HomeTeam == match->HomeTeam;
    });
}

// The team may have been at home or away; with several reports in the same kind and round, the
// earliest in the table is returned.
int FindMatchReport(int kind, int round, int team) {
    return FirstRow(MatchReports, [&](const TMatchReport &r) {
        return r.Kind == kind && r.Round == round && (r.HomeTeam == team || r.AwayTeam == team);
    });
}

THeadToHead GetHeadToHead(int teamA, int teamB) {
    THeadToHead summary;
    for (const TPastResult &result : PastResults) {
        // When B was at home the goals are swapped: B winning 2x0 is counted as 0 for A and 2 for
        // B, adding to WinsB.
        if (result.HomeTeam == teamA && result.AwayTeam == teamB)
            CountMeeting(summary, result.HomeGoals, result.AwayGoals);
        else if (result.HomeTeam == teamB && result.AwayTeam == teamA)
            CountMeeting(summary, result.AwayGoals, result.HomeGoals);
        else
            continue;
        // Reached only for a meeting of the two teams, since the continue above skips every other
        // result.
        NoteLastMeeting(summary, result);
    }
    return summary;
}
