// One whole match of two computer line-ups, every tick to its last (184..190), as a section
// simulated at once plays it. Clock reseeding stays off so the draws repeat.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_world.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/zone_strengths.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// Two clubs of 22 of mixed strength, on day 1 of a league.
void BuildWorld() {
    ResetGame();
    GameState.Season = 1;
    GameState.CurrentDay = 1;
    GameState.CurrentKind = 1;
    Calendar[1].Date = 40185.0;
    Competitions.push_back(TCompetition{1, 0, 1});
    Players.assign(1, TPlayer{});
    for (int32_t club = 0; club < 2; ++club) {
        TTeam team{};
        team.Division = 1;
        Teams.push_back(team);
        bench::AddSquad(club);
    }
    GameState.ClubCount = 2;
}

void BM_PlayOneMatch(benchmark::State &state) {
    BuildWorld();
    SetClockReseedEnabled(false);
    SeedRandom(2010);
    const THeadlessFixture fixture{0, 1};
    SetUpHeadlessSection(std::span<const THeadlessFixture>(&fixture, 1));
    InstantSimulation = true;
    // What a match changes, restored before each one so that every iteration plays from kick-off.
    const std::vector<TPlayer> players = Players;
    const std::vector<TLineup> lineups = Lineups;
    const jogos slot = RoundMatches[1];
    DayEvents.reserve(64);
    uint64_t seed = 1;
    long ticks = 0;
    for (auto _ : state) {
        Players = players;
        Lineups = lineups;
        RoundMatches[1] = slot;
        DayEvents.clear();
        BookedPlayers.clear();
        PlayerSeasons.clear();
        CompetitionGoals.clear();
        SeedRandom(seed++);
        PlaySection();
        ticks += RoundMatches[1].Tick;
        benchmark::DoNotOptimize(RoundMatches[1].HomeGoals);
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlayOneMatch)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The computer's selection of both line-ups and the slot set-up that precede a match.
void BM_SetUpOneMatch(benchmark::State &state) {
    BuildWorld();
    SeedRandom(2010);
    const THeadlessFixture fixture{0, 1};
    for (auto _ : state) {
        SetUpHeadlessSection(std::span<const THeadlessFixture>(&fixture, 1));
        benchmark::DoNotOptimize(Lineups.data());
    }
}
BENCHMARK(BM_SetUpOneMatch)->Unit(benchmark::kMicrosecond);

// The recomputation every tick asks for, on a line-up that did not change (the usual case).
void BM_ZoneStrengthsUnchanged(benchmark::State &state) {
    BuildWorld();
    SeedRandom(2010);
    const THeadlessFixture fixture{0, 1};
    SetUpHeadlessSection(std::span<const THeadlessFixture>(&fixture, 1));
    for (auto _ : state) {
        ComputeZoneStrengths(Lineups[0]);
        benchmark::DoNotOptimize(Lineups[0].Goalkeeper);
    }
}
BENCHMARK(BM_ZoneStrengthsUnchanged);

// The same line-up after a change, worked out in full.
void BM_ZoneStrengthsChanged(benchmark::State &state) {
    BuildWorld();
    SeedRandom(2010);
    const THeadlessFixture fixture{0, 1};
    SetUpHeadlessSection(std::span<const THeadlessFixture>(&fixture, 1));
    TPlayer &tiring = Players[static_cast<std::size_t>(Lineups[0].Players[3])];
    for (auto _ : state) {
        tiring.Energy = tiring.Energy == 100 ? 99 : 100;
        ComputeZoneStrengths(Lineups[0]);
        benchmark::DoNotOptimize(Lineups[0].Goalkeeper);
    }
}
BENCHMARK(BM_ZoneStrengthsChanged);
}  // namespace
