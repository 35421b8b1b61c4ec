#pragma once
// Guarded access to a row of a global table by an index that may be -1 or stale: such an index is
// never used to reach a row, the caller skips the step instead.
#include <cstddef>
#include <vector>

// True when index names a row of the table.
template <typename T>
bool HasRow(const std::vector<T> &table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

// The row at index, or nullptr when there is none.
template <typename T>
T *RowAt(std::vector<T> &table, int index) {
    return HasRow(table, index) ? &table[static_cast<std::size_t>(index)] : nullptr;
}
