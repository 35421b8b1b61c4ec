/*
 * Times the start of a season in a large world, followed by the club world draw. The world is
 * built once, ahead of the timed loop, with a placing added for two continental winners. Each pass
 * sets the same random seed before it starts, so all passes begin at the same point of the number
 * sequence.
 */
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "season/club_world_draw.h"
#include "season/country_lists.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
void AddContinentalWinner(int country) {
    TPlacing placing{};
    placing.Season = GameState.Season;
    placing.Competition = FindCompetition(4, country, 1);
    // The club in the first place of the country's first division is taken as the winner, so the
    // leagues have to be built before this.
    placing.Team = Leagues[static_cast<std::size_t>(FindLeagueOfCountry(country))].Composition(1, 1);
    placing.Place = 1;
    Placings.push_back(placing);
}

void BuildLargeWorld() {
    bench::BuildLargeWorld();
    AddContinentalWinner(29);
    AddContinentalWinner(3);
}

// Calendar, every fixture and every draw of one season start, plus the club world tournament draw.
void BM_SeasonSetup(benchmark::State &state) {
    BuildLargeWorld();
    bool clubWorldDrawn = false;
    for (auto _ : state) {
        SeedRandom(2014);
        StartSeasonCompetitions();
        clubWorldDrawn = PickClubWorldCupClubs();
        benchmark::DoNotOptimize(Fixtures.data());
    }
    // The draw result seen here is that of the last pass.
    if (!clubWorldDrawn || !GameState.WorldCupOn) state.SkipWithError("a draw of the large world failed");
    state.counters["clubs"] = GameState.ClubCount + GameState.ForeignClubCount;
    state.counters["fixtures"] = static_cast<double>(Fixtures.size());
}
BENCHMARK(BM_SeasonSetup)->Unit(benchmark::kMillisecond);
}  // namespace
