#include <benchmark/benchmark.h>

#include <vector>

#include "state/random.h"
#include "state/record_sort.h"

namespace {

// About the size of a standings row, ordered by points then goal difference, both descending.
struct Row {
    int32_t team, points, played, won, drawn, lost, goalsFor, goalsAgainst, difference, spare;
};

std::vector<Row> RandomRows(int count) {
    SeedRandom(7);
    std::vector<Row> rows(count);
    for (int k = 0; k < count; ++k) rows[k] = {k, Random(60), 0, Random(20), 0, 0, 0, 0, Random(40) - 20, 0};
    return rows;
}

int CompareRows(const Row &a, const Row &b) {
    if (a.points != b.points) return a.points > b.points ? -1 : 1;
    if (a.difference != b.difference) return a.difference > b.difference ? -1 : 1;
    return 0;
}

// A division table (20 rows) is sorted after every round; candidate lists run to thousands.
void BM_SortRows(benchmark::State &state) {
    const std::vector<Row> input = RandomRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Row> rows = input;
        SortRecords(rows, CompareRows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortRows)->Arg(20)->Arg(200)->Arg(5000);

}  // namespace
