#include "state/record_sort.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

// Quicksort with a median of three and Hoare partitions; ranges of at most eight records go by
// insertion. Every step below is kept exactly as it is, comparisons and their argument order
// included, because the order it leaves equal records in is what the game shows.
namespace {

// Ranges of at most this many records are sorted by insertion.
constexpr int InsertionSortLimit = 8;
// The smaller part is always worked on first, so pending ranges stay near log2(count).
constexpr int PendingRangeLimit = 50;
// Records up to this size use a scratch element on the stack.
constexpr std::size_t LocalScratchSize = 512;

struct SortRun {
    unsigned char *base;
    std::size_t size;
    RecordCompare compare;
    unsigned char *scratch;  // one element: the pivot, or the record being inserted

    unsigned char *At(int k) const { return base + static_cast<std::size_t>(k) * size; }
    int Compare(int a, int b) const { return compare(At(a), At(b)); }
};

// Exchanges two records as raw bytes: whole 32-bit words first, then the bytes left over.
void SwapRecords(const SortRun &run, int a, int b) {
    unsigned char *p = run.At(a);
    unsigned char *q = run.At(b);
    std::size_t words = run.size / 4;
    for (std::size_t w = 0; w < words; ++w, p += 4, q += 4) {
        uint32_t x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, q, 4);
        std::memcpy(p, &y, 4);
        std::memcpy(q, &x, 4);
    }
    for (std::size_t r = 0; r < run.size % 4; ++r) {
        unsigned char t = p[r];
        p[r] = q[r];
        q[r] = t;
    }
}

int Middle(int lo, int hi) { return lo + (hi - lo) / 2; }

void MedianOfThree(const SortRun &run, int lo, int hi) {
    int mid = Middle(lo, hi);
    if (run.Compare(lo, mid) > 0) SwapRecords(run, lo, mid);
    if (run.Compare(mid, hi) > 0) SwapRecords(run, mid, hi);
    if (run.Compare(lo, mid) > 0) SwapRecords(run, lo, mid);
}

// Returns the split index j: the range falls into lo..j and j + 1..hi.
int PartitionRange(const SortRun &run, int lo, int hi) {
    std::memcpy(run.scratch, run.At(Middle(lo, hi)), run.size);
    const unsigned char *pivot = run.scratch;
    int i = lo - 1;
    int j = hi + 1;
    for (;;) {
        do ++i; while (run.compare(run.At(i), pivot) < 0);
        do --j; while (run.compare(pivot, run.At(j)) < 0);
        if (i >= j) return j;
        SwapRecords(run, i, j);
    }
}

// Never moves a record past an equal one, so short ranges keep the order of equal records.
void InsertionSortRange(const SortRun &run, int lo, int hi) {
    for (int k = lo + 1; k <= hi; ++k) {
        std::memcpy(run.scratch, run.At(k), run.size);
        int m = k;
        while (m > lo && run.compare(run.At(m - 1), run.scratch) > 0) {
            std::memcpy(run.At(m), run.At(m - 1), run.size);
            --m;
        }
        std::memcpy(run.At(m), run.scratch, run.size);
    }
}

struct Range {
    int lo, hi;
};

void QuickSortRange(const SortRun &run, int lo, int hi) {
    Range pending[PendingRangeLimit];
    int count = 0;
    for (;;) {
        while (lo < hi) {
            if (hi - lo + 1 <= InsertionSortLimit) {
                InsertionSortRange(run, lo, hi);
                break;
            }
            MedianOfThree(run, lo, hi);
            int j = PartitionRange(run, lo, hi);
            if (count == PendingRangeLimit) throw std::logic_error("record sort: too many ranges");
            if (j - lo <= hi - j) {
                pending[count++] = {j + 1, hi};
                hi = j;
            } else {
                pending[count++] = {lo, j};
                lo = j + 1;
            }
        }
        if (count == 0) return;
        --count;
        lo = pending[count].lo;
        hi = pending[count].hi;
    }
}

}  // namespace

void SortRecords(void *base, std::size_t elementSize, int lo, int hi, RecordCompare compare) {
    if (hi <= lo || elementSize == 0) return;
    alignas(std::max_align_t) unsigned char local[LocalScratchSize];
    std::vector<unsigned char> large;
    unsigned char *scratch = local;
    if (elementSize > LocalScratchSize) {
        large.resize(elementSize);
        scratch = large.data();
    }
    SortRun run{static_cast<unsigned char *>(base), elementSize, compare, scratch};
    QuickSortRange(run, lo, hi);
}

void SortRecords(void *base, int count, std::size_t elementSize, RecordCompare compare) {
    SortRecords(base, elementSize, 0, count - 1, compare);
}
