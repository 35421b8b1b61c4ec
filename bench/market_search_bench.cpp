// The transfer market over the largest world: the player search with no filter (every club player
// listed, each with the row the search grid shows) and the club screen's tree of every club.
// Bound: median 50 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_world.h"
#include "club/club_tree.h"
#include "club/player_search.h"
#include "state/money.h"
#include "state/tables.h"

namespace {
// Every team with its squad, the players named and valued so that the search lists every club
// player, and the clubs named so that the tree has names to sort.
void BuildMarketWorld() {
    bench::BuildLargeWorld();
    bench::AddSquadsToEveryTeam();
    for (std::size_t i = 1; i < Players.size(); ++i) {
        Players[i].Name = "Player " + std::to_string(i % 9973);
        Players[i].MarketValue = UnitsToCurrency(50'000 + static_cast<int64_t>(i % 97) * 10'000);
    }
    for (std::size_t t = 0; t < Teams.size(); ++t) Teams[t].Name = "Club " + std::to_string((t * 7919) % 10007);
}

void BM_SearchWithNoFilter(benchmark::State &state) {
    BuildMarketWorld();
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<int32_t> found = SearchPlayers({});
        for (int32_t player : found) benchmark::DoNotOptimize(DescribeSearchRow(player));
        listed = found.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["players"] = static_cast<double>(Players.size() - 1);
}

void BM_ClubScreenTree(benchmark::State &state) {
    BuildMarketWorld();
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<ClubTreeRow> tree = FillClubTree();
        benchmark::DoNotOptimize(tree.data());
        rows = tree.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
}  // namespace

BENCHMARK(BM_SearchWithNoFilter)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClubScreenTree)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);
