#pragma once
// The two moves every draw of the game is made of: shuffling a list, and ranking candidates by a
// key with a random tie-break. Both keep the exact order and number of draws, which seeded games
// and tests rely on.
#include <cstdint>
#include <span>
#include <vector>

// For each position in order, swaps its element with the one at Random(list length).
void ShuffleList(std::span<int32_t> list);

struct RankedRow {
    int32_t Team = -1;
    int32_t Key = 0;
    int32_t Random = 0;
};

// Sorts by key, highest first, then by the random value, highest first; equal rows stay where
// SortRecords leaves them.
void SortRankedRows(std::vector<RankedRow> &rows);
