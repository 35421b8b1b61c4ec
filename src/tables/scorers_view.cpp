/*
 * Collects goal scorers either from CompetitionGoals for one competition or from the career totals
 * in Players, and sorts both lists with CompareScorers. FillCompetitionCombo gives each picker
 * entry a code and ScorersOfChoice turns that code back into a list, so a code added to one must
 * be added to the other. The functions only read game state and return fresh vectors.
 */
#include "tables/scorers_view.h"

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/record_sort.h"
#include "state/tables.h"
#include "tables/competition_names.h"
#include "tables/history_text.h"
#include "tables/statistics_index.h"

namespace {
// FindCompetition is asked by country, so each zone's cups are reached through one fixed country
// value.
constexpr int SouthAmericanCountry = 29, EuropeanCountry = 3;

int LeagueCountry(int league) {
    return league >= 0 && static_cast<std::size_t>(league) < Leagues.size() ? Leagues[static_cast<std::size_t>(league)].Country : -1;
}

// Kept apart from -1 because a negative club is a valid result that ScorerClubName can show, while
// NotListed drops the player from the career list.
constexpr int32_t NotListed = -2;
// A player held by a national team counts for the club his call-up returns him to.
int32_t ScorerClub(int player) {
    const int32_t team = Players[static_cast<std::size_t>(player)].Team;
    // A negative team also passes here and is returned unchanged. With 100 clubs and 20 foreign
    // clubs, team 119 is returned as it is, while 120 needs an entry in CallUpReturns.
    if (team < GameState.ClubCount + GameState.ForeignClubCount) return team;
    for (const TCallUpReturn &r : CallUpReturns)
        if (r.Player == player) return r.Team;
    return NotListed;
}
}  // namespace

int CompareScorers(const ScorerRow &a, const ScorerRow &b) {
    // For example, 20 goals in 30 games stand before 20 in 34, and both stand after 21 goals.
    if (a.Goals != b.Goals) return CompareDescending(a.Goals, b.Goals);
    return CompareAscending(a.Games, b.Games);
}

std::vector<ScorerRow> FillCompetitionScorers(int kind, int country, int division) {
    std::vector<ScorerRow> rows;
    // LeagueCountry gives -1 for a league outside Leagues, which ends here as an empty list.
    if (country < 0) return rows;
    const int competition = FindCompetition(kind, country, kind == 1 ? division : -1);
    if (competition <= 0) return rows;
    for (const TCompetitionCount &g : CompetitionGoals) {
        if (g.Competition != competition) continue;
        // A scorer without a games record stays in the list with 0 games, which puts him ahead of
        // others with the same goals. The club is the one stored with the goals, not the player's
        // present team.
        const int games = FindCompetitionGames(g.Player, competition);
        rows.push_back({g.Player, g.Count, games >= 0 ? CompetitionGames[static_cast<std::size_t>(games)].Count : 0, g.Team});
    }
    SortRecords(rows, CompareScorers);
    return rows;
}

std::vector<ScorerRow> FillCareerScorers(bool all, bool *cut) {
    std::vector<ScorerRow> rows;
    // Starts at 1, so entry 0 of Players is never listed.
    for (std::size_t p = 1; p < Players.size(); ++p) {
        const TPlayer &player = Players[p];
        if (player.CareerGoals <= 0) continue;
        const int32_t club = ScorerClub(static_cast<int>(p));
        if (club == NotListed) continue;
        rows.push_back({static_cast<int32_t>(p), player.CareerGoals, player.CareerGames, club});
    }
    SortRecords(rows, CompareScorers);
    // The cut must follow the sort, or the best scorers could be lost. Exactly 100 rows do not
    // count as cut; 101 do.
    const bool cutting = !all && rows.size() > CareerScorersShownFirst;
    if (cutting) rows.resize(CareerScorersShownFirst);
    if (cut) *cut = cutting;
    return rows;
}

// Deliberate: every scorer without a club reads "Aposentado", also a free player, in every language.
std::u16string ScorerClubName(int club) { return club < 0 ? u"Aposentado" : HistoryClubName(club); }

std::vector<ScorerChoice> FillCompetitionCombo(int league) {
    const int divisions = league >= 0 && static_cast<std::size_t>(league) < Leagues.size()
                              ? Leagues[static_cast<std::size_t>(league)].DivisionCount
                              : 0;
    std::vector<ScorerChoice> choices;
    const auto division = [&](int d) {
        choices.push_back({d, GetLanguageText(341) + u" - " + GetLanguageText(34 + d)});
    };
    division(1);
    // Format 4 offers all four divisions whatever the league's own count. Format 2 stops at that
    // count, so a league with three divisions gets 2 and 3 here. Other formats keep only the
    // first.
    for (int d = 2; d <= 4; ++d)
        if (GameState.LeagueFormat == 4 || (GameState.LeagueFormat == 2 && divisions >= d)) division(d);
    if (GameState.NationalCupsOn) choices.push_back({22, GetLanguageText(342)});
    if (GameState.Season > 1 && GameState.ContinentalCup1On) {
        choices.push_back({23, GetLanguageText(222)});
        choices.push_back({24, GetLanguageText(220)});
    }
    if (GameState.Season > 1 && GameState.ContinentalCup2On) {
        choices.push_back({25, GetLanguageText(223)});
        choices.push_back({26, GetLanguageText(221)});
    }
    choices.push_back({27, GetLanguageText(343)});
    return choices;
}

std::vector<ScorerRow> ScorersOfChoice(int32_t code, int league) {
    // Codes 1 to 4 are the division numbers themselves, so they pass straight through.
    if (code >= 1 && code <= 4) return FillCompetitionScorers(1, LeagueCountry(league), code);
    switch (code) {
        case 22: return FillCompetitionScorers(2, LeagueCountry(league), -1);
        case 23: return FillCompetitionScorers(4, SouthAmericanCountry, -1);
        case 24: return FillCompetitionScorers(4, EuropeanCountry, -1);
        case 25: return FillCompetitionScorers(6, SouthAmericanCountry, -1);
        case 26: return FillCompetitionScorers(6, EuropeanCountry, -1);
        case 27: return FillCareerScorers(false);
        default: return {};
    }
}
