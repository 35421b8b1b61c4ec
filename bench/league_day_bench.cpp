// The statistics side of a busy league day: the events of 800 matches (a game for each of the 22
// players, goals, cards, the odd injury, the coaches' results) recorded into statistics tables that
// already hold 300,000 rows each, as they do deep into a long game. The day must cost far below
// 150 ms however long the game has run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_world.h"
#include "state/random.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
constexpr int Matches = 800;
constexpr int SideSize = 11;
constexpr int SquadSize = 22;
constexpr int Clubs = 2 * Matches;
constexpr int HistoryRows = 300'000;
constexpr int Season = 12;
constexpr int Day = 60;

int SquadPlayer(int club, int k) { return 1 + club * SquadSize + k; }

void BuildLeagueWorld() {
    ResetGame();
    GameState.Season = Season;
    GameState.CurrentDay = Day;
    GameState.CurrentKind = 1;
    Calendar[Day].Date = 40400;
    Teams.resize(Clubs);
    Coaches.resize(Clubs);
    Finances.resize(Clubs);
    Players.resize(1 + Clubs * SquadSize);
    for (int t = 0; t < Clubs; ++t) Teams[static_cast<std::size_t>(t)].Coach = t;
    for (std::size_t p = 1; p < Players.size(); ++p) {
        Players[p].Team = static_cast<int32_t>((p - 1) / SquadSize);
        Players[p].Age = 18 + static_cast<int32_t>(p % 18);
        Players[p].Strength = 50;
        Players[p].Energy = 70;
    }
}

void RecordSide(int club, int opponentGoals, int goals, int competition) {
    for (int k = 0; k < SideSize; ++k) RecordPlayerEvent(SquadPlayer(club, k), club, competition, "j");
    for (int g = 0; g < goals; ++g) RecordPlayerEvent(SquadPlayer(club, Random(SideSize)), club, competition, "gol");
    for (int c = Random(3); c > 0; --c) RecordPlayerEvent(SquadPlayer(club, Random(SideSize)), club, competition, "ca");
    if (Random(10) == 0) RecordPlayerEvent(SquadPlayer(club, Random(SideSize)), club, competition, "cv");
    if (Random(5) == 0) RecordPlayerEvent(SquadPlayer(club, Random(SideSize)), club, competition, "ct");
    UpdateCoachStats(club, club, 0, "j");
    if (goals != opponentGoals) UpdateCoachStats(club, club, 0, goals > opponentGoals ? "v" : "d");
}

void RecordLeagueDay() {
    for (int m = 0; m < Matches; ++m) {
        const int competition = 1 + m % 40;
        const int homeGoals = Random(4);
        const int awayGoals = Random(3);
        RecordSide(2 * m, awayGoals, homeGoals, competition);
        RecordSide(2 * m + 1, homeGoals, awayGoals, competition);
    }
}

// Argument 0: the index is warm, as on every day but the first after a load. Argument 1: the first
// day after a load, when the index is built from the tables again.
void BM_LeagueDayEvents(benchmark::State &state) {
    const bool afterLoad = state.range(0) == 1;
    BuildLeagueWorld();
    bench::FillStatisticsHistory(HistoryRows, Clubs * SquadSize, Clubs, SquadSize);
    const std::vector<TPlayerSeason> seasons = PlayerSeasons;
    const std::vector<TCompetitionCount> goals = CompetitionGoals;
    const std::vector<TCompetitionCount> games = CompetitionGames;
    const std::vector<TCoachSeason> coaches = CoachSeasons;
    SeedRandom(2010);
    for (auto _ : state) {
        state.PauseTiming();
        PlayerSeasons = seasons;
        CompetitionGoals = goals;
        CompetitionGames = games;
        CoachSeasons = coaches;
        InvalidateStatisticsIndex();
        if (!afterLoad) {
            FindPlayerSeason(0, 0, 0);
            FindCompetitionGoals(0, 0);
            FindCompetitionGames(0, 0);
            FindCoachSeason(0, 0, 0);
        }
        state.ResumeTiming();
        RecordLeagueDay();
        benchmark::DoNotOptimize(PlayerSeasons.data());
    }
    state.counters["matches"] = Matches;
}
BENCHMARK(BM_LeagueDayEvents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
