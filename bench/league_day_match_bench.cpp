// A league day as the game plays it when nobody watches: the computer picks the line-ups of 1,600
// clubs, the 800 matches are played section by section (40 slots at a time, as the round screen
// sets up one country after another) and every event, game and rating lands in statistics tables
// that already hold 300,000 rows each, as they do deep into a long game.
#include <benchmark/benchmark.h>

#include <vector>

#include "match/ai_lineups.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/player_ratings.h"
#include "state/history_writers.h"
#include "state/random.h"
#include "state/statistics_index.h"
#include "state/tables.h"

namespace {
constexpr int Matches = 800;
constexpr int Clubs = 2 * Matches;
constexpr int HistoryRows = 300'000;
constexpr int Day = 60;

void AddSquad(int32_t club) {
    const int32_t groupSizes[] = {3, 4, 5, 6, 4};
    const int32_t firstTraits[] = {0, 6, 7, 4, 9};
    for (int32_t group = 0; group < 5; ++group)
        for (int32_t k = 0; k < groupSizes[group]; ++k) {
            TPlayer p{};
            p.Team = club;
            p.Position = group;
            p.Side = k % 2;
            p.Age = 19 + 2 * k + club % 5;
            p.Strength = 40 + 6 * k + club % 30;
            p.Energy = 100;
            p.Morale = 2;
            p.Characteristic1 = firstTraits[group];
            Players.push_back(p);
        }
}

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
        AddSquad(club);
    }
}

// Earlier seasons of the same players and coaches.
void FillHistory() {
    const int players = static_cast<int>(Players.size()) - 1;
    PlayerSeasons.resize(HistoryRows);
    CompetitionGoals.resize(HistoryRows);
    CompetitionGames.resize(HistoryRows);
    CoachSeasons.resize(HistoryRows);
    for (int i = 0; i < HistoryRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        PlayerSeasons[at] = {1 + i % players, 1, 0, 0, 5, 0, 1 + i / players, (i % players) / 22};
        CompetitionGoals[at] = {1 + i % players, 2, 1000 + i / players, 0};
        CompetitionGames[at] = {1 + i % players, 9, 1000 + i / players, 0};
        CoachSeasons[at] = {i % Clubs, 30, 10, 10, 0, 0, (i / Clubs) % Clubs, 1 + i / Clubs};
    }
}

// One section of 40 matches set up from the day's line-ups, played, and its games and ratings kept.
void PlaySectionOf(int firstMatch) {
    ResetSectionTables();
    for (int32_t k = 1; k <= MaxRoundMatches; ++k) {
        const int32_t home = 2 * (firstMatch + k - 1);
        SetUpMatchSlot(k, home, home + 1);
        RoundMatches[static_cast<std::size_t>(k)].Competition = Teams[static_cast<std::size_t>(home)].Division;
    }
    RoundMatchCount = MaxRoundMatches;
    CopyLineupsIntoSlots();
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
    FillHistory();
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
