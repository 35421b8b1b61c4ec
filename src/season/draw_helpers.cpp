/*
 * Shuffles and ranks lists in place: the shuffle takes one draw per element from the whole list,
 * while the ranking takes none because each row already carries its random value.
 */
#include "season/draw_helpers.h"

#include <utility>

#include "state/random.h"
#include "state/record_sort.h"

void ShuffleList(std::span<int32_t> list) {
    const auto n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n; ++i)
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(Random(n))]);
}

void SortRankedRows(std::vector<RankedRow> &rows) {
    SortRecords(rows, [](const RankedRow &a, const RankedRow &b) {
        if (a.Key != b.Key) return a.Key > b.Key ? -1 : 1;
        if (a.Random != b.Random) return a.Random > b.Random ? -1 : 1;
        return 0;
    });
}
