// A league day as the game plays it when nobody watches: the computer picks the line-ups of 1,600
// clubs, the 800 matches are played section by section (40 slots at a time, as the round screen
// sets up one country after another) and every event, game and rating lands in statistics tables
// that already hold 300,000 rows each, as they do deep into a long game.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_world.h"
#include "match/ai_lineups.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/player_ratings.h"
#include "state/random.h"
#include "state/tables.h"
#include "tables/history_writers.h"
#include "tables/statistics_index.h"

namespace {
constexpr int Matches = 800;
constexpr int Clubs = 2 * Matches;
constexpr int HistoryRows = 300'000;
constexpr int Day = 60;

void BuildLeagueWorld() {
    ResetGame();
    GameState.Season = 12;
    GameState.CurrentDay = Day;
    GameState.CurrentKind = 1;
    GameState.ClubCount = Clubs;
    Calendar[Day].Date = 40400;
    Competitions.push_back(TCompetition{0, -1, -1});
    for (int32_t division = 1; division <= 4; ++division) Competitions.push_back(TCompetition{1, 0, division});
    Players.assign(1, TPlayer{});
    Teams.resize(Clubs);
    Coaches.resize(Clubs);
    Finances.resize(Clubs);
    for (int32_t club = 0; club < Clubs; ++club) {
        TTeam &team = Teams[static_cast<std::size_t>(club)];
        team.Division = 1 + club % 4;
        team.Coach = club;
        team.Morale = 2;
        Coaches[static_cast<std::size_t>(club)].Team = club;
        bench::AddSquad(club);
    }
}

// One section of 40 matches set up from the day's line-ups, played, and its games and ratings kept.
void PlaySectionOf(int firstMatch) {
    THeadlessFixture fixtures[MaxRoundMatches];
    for (int32_t k = 0; k < MaxRoundMatches; ++k) fixtures[k] = {2 * (firstMatch + k), 2 * (firstMatch + k) + 1};
    SetUpSectionOfTodaysLineups(fixtures);
    for (int32_t k = 1; k <= RoundMatchCount; ++k) {
        jogos &match = RoundMatches[static_cast<std::size_t>(k)];
        match.Competition = Teams[static_cast<std::size_t>(match.HomeTeam)].Division;
    }
    PlaySection();
    for (int32_t k = 1; k <= RoundMatchCount; ++k) {
        MatchReports.emplace_back();
        const auto report = static_cast<int32_t>(MatchReports.size()) - 1;
        RecordStarterRatings(report, k);
        RecordSubstituteRatings(report, k);
    }
}

void BM_LeagueDay(benchmark::State &state) {
    BuildLeagueWorld();
    bench::FillStatisticsHistory(HistoryRows, static_cast<int>(Players.size()) - 1, Clubs, 22);
    SetClockReseedEnabled(false);
    InstantSimulation = true;
    const std::vector<TPlayer> players = Players;
    const std::vector<TTeam> teams = Teams;
    const std::vector<TPlayerSeason> seasons = PlayerSeasons;
    const std::vector<TCompetitionCount> goals = CompetitionGoals;
    const std::vector<TCompetitionCount> games = CompetitionGames;
    const std::vector<TCoachSeason> coaches = CoachSeasons;
    uint64_t seed = 2010;
    for (auto _ : state) {
        state.PauseTiming();
        Players = players;
        Teams = teams;
        PlayerSeasons = seasons;
        CompetitionGoals = goals;
        CompetitionGames = games;
        CoachSeasons = coaches;
        InvalidateStatisticsIndex();
        // The indexes are warm, as on every day but the first after a load.
        FindPlayerSeason(0, 0, 0);
        FindCompetitionGoals(0, 0);
        FindCompetitionGames(0, 0);
        FindCoachSeason(0, 0, 0);
        MatchReports.clear();
        StarterRatings.clear();
        SubstituteRatings.clear();
        Lineups.clear();
        SeedRandom(seed++);
        state.ResumeTiming();
        SelectAiLineups();
        for (int first = 0; first < Matches; first += MaxRoundMatches) PlaySectionOf(first);
        benchmark::DoNotOptimize(StarterRatings.data());
    }
    state.counters["matches"] = Matches;
    state.counters["limit_ms"] = 150;
}
BENCHMARK(BM_LeagueDay)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
