// The writers of a competition's history: placings, title coaches, top scorers and how far each club
// got. Every one appends a row for the current season and never touches the rows before it.
#include "tables/history_writers.h"

#include <vector>

#include "club/prize_money.h"
#include "state/competition_registry.h"
#include "state/record_sort.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/statistics_index.h"

namespace {
constexpr int LeagueKind = 1;
constexpr int NationalCupKind = 2;
constexpr int LeagueTopScorerPrize = 1'500'000;
constexpr int CupTopScorerPrize = 1'000'000;

// One scorer of a competition in the top-scorer race.
struct TScorerRow {
    int32_t Player = 0;
    int32_t Goals = 0;
    int32_t Games = 0;
    int32_t Team = 0;
};

// Goals descending, then games ascending: the fewer games, the better the scorer.
int TopScorerOrder(const void *a, const void *b) {
    const auto &x = *static_cast<const TScorerRow *>(a);
    const auto &y = *static_cast<const TScorerRow *>(b);
    if (int order = CompareDescending(x.Goals, y.Goals)) return order;
    return CompareAscending(x.Games, y.Games);
}

// National teams without a coach of their own are credited to their national coach.
int PlacingCoach(int kind, const TTeam &team) {
    if (kind >= 0 && kind <= 6) return team.Coach;
    if (kind >= 7 && kind <= 9) return team.Coach >= 0 ? team.Coach : NationalTeamCoachBase + team.State;
    return -1;
}

std::vector<TScorerRow> ScorersOf(int competition) {
    std::vector<TScorerRow> scorers;
    for (const TCompetitionCount &goals : CompetitionGoals) {
        if (goals.Competition != competition) continue;
        const int games = FindCompetitionGames(goals.Player, competition);
        scorers.push_back({goals.Player, goals.Count,
                           games >= 0 ? CompetitionGames[static_cast<std::size_t>(games)].Count : 0, goals.Team});
    }
    return scorers;
}

void PayTopScorerPrize(int kind, const TScorerRow &top) {
    if (kind == LeagueKind) {
        PayPrize(top.Team, LeagueTopScorerPrize);
        if (TPlayer *player = RowAt(Players, top.Player)) player->Star = 1;
    } else if (kind == NationalCupKind) {
        PayPrize(top.Team, CupTopScorerPrize);
    }
}
}  // namespace

void AddPlacing(int kind, int team, int country, int division, int place) {
    const TTeam *club = RowAt(Teams, team);
    if (!club) return;  // an empty place of a draw is no placing
    Placings.push_back({.Season = GameState.Season,
                        .Competition = FindCompetition(kind, country, division),
                        .Team = team,
                        .Place = place,
                        .Coach = PlacingCoach(kind, *club)});
}

void AddTitleCoach(int kind, int team, int coach, int division, int place, int region) {
    // A continental title belongs to the zone being played, whatever the caller passes.
    const int zoneOrRegion = (kind == 4 || kind == 6) ? RoundSection : region;
    TitleCoaches.push_back({.Season = GameState.Season, .CompetitionKind = kind, .Team = team, .Coach = coach,
                            .Division = division, .Place = place, .Region = zoneOrRegion});
}

void AddTopScorer(int competition, int team, int player, int goals) {
    TopScorers.push_back(
        {.Season = GameState.Season, .Competition = competition, .Team = team, .Player = player, .Goals = goals});
}

void AddCompetitionFinish(int team, int position, int kind, int group) {
    CompetitionFinishes.push_back(
        {.Team = team, .Season = GameState.Season, .CompetitionKind = kind, .Position = position, .Group = group});
}

void AwardTopScorer(int kind, int country, int division) {
    const int competition = FindCompetition(kind, country, division);
    // Index 0 names no competition: its rows are the friendlies' goals, which crown nobody.
    if (competition <= 0) return;
    std::vector<TScorerRow> scorers = ScorersOf(competition);
    if (scorers.empty()) return;
    SortRecords(scorers.data(), static_cast<int>(scorers.size()), sizeof(TScorerRow), TopScorerOrder);
    const TScorerRow &top = scorers.front();
    AddTopScorer(competition, top.Team, top.Player, top.Goals);
    PayTopScorerPrize(kind, top);
}
