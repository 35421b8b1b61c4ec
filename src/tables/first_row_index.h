#pragma once
// A hash index from a record key to the first row of a table that holds it, kept beside a growing
// std::vector so that a lookup costs the same however long the table has grown. It answers exactly
// as a search from row 0 would, as long as rows are only appended; anything else done to the table
// (cleared, shortened, swapped, rewritten in place) is detected where it can be and the index is
// rebuilt from the table.
//
// The index is one flat open-addressed array of (hash tag, row) pairs rather than a node-based map:
// a load rebuilds the index of hundreds of thousands of rows, and that must stay a short pause. The
// keys themselves are read from the table's rows when a tag matches.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/tables.h"

template <typename Row, int N>
class FirstRowIndex {
public:
    using Key = std::array<int32_t, N>;
    using KeyOf = Key (*)(const Row &);

    FirstRowIndex(std::vector<Row> &table, KeyOf keyOf) : table_(table), keyOf_(keyOf) {}

    // The index of the first row with the key; -1 when none.
    int Find(const Key &key) {
        Sync();
        int row = Remembered(key);
        if (row >= 0) return row;
        row = Lookup(key);
        // A row that no longer carries its key means the table was rewritten in place.
        if (row == StaleRow) {
            Rebuild();
            row = Lookup(key);
        }
        Remember(key, row);
        return row < 0 ? -1 : row;
    }

    // Appends a row and indexes it; returns its index.
    int Append(const Row &row) {
        Sync();
        table_.push_back(row);
        IndexFrom(indexed_);
        return static_cast<int>(table_.size() - 1);
    }

    void Invalidate() { valid_ = false; }

private:
    static constexpr int32_t EmptySlot = -1;
    static constexpr int StaleRow = -2;
    static constexpr int32_t MaxRememberedKey = 1 << 20;  // far beyond any player or coach index

    struct Slot {
        uint32_t tag = 0;
        int32_t row = EmptySlot;
    };

    static uint64_t Hash(const Key &key) {
        uint64_t h = 0;
        for (int32_t part : key) h = (h ^ static_cast<uint32_t>(part)) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 32;
        h *= 0xBF58476D1CE4E5B9ULL;
        return h ^ (h >> 29);
    }

    static uint32_t TagOf(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
    Key KeyAt(int row) const { return keyOf_(table_[static_cast<std::size_t>(row)]); }

    // The row of the key, -1 when none, StaleRow when the slot of the key points at a row whose key
    // has changed since it was indexed.
    int Lookup(const Key &key) const {
        if (slots_.empty()) return -1;
        const uint64_t h = Hash(key);
        const uint32_t tag = TagOf(h);
        for (std::size_t at = h & mask_;; at = (at + 1) & mask_) {
            const Slot &slot = slots_[at];
            if (slot.row == EmptySlot) return -1;
            if (slot.tag != tag) continue;
            const Key held = KeyAt(slot.row);
            if (held == key) return slot.row;
            if (TagOf(Hash(held)) != slot.tag) return StaleRow;
        }
    }

    // Stores the row for its key unless an earlier row holds the key already.
    void Insert(int row) {
        if ((count_ + 1) * 10 > slots_.size() * 7) Grow();
        const Key key = KeyAt(row);
        const uint64_t h = Hash(key);
        const uint32_t tag = TagOf(h);
        for (std::size_t at = h & mask_;; at = (at + 1) & mask_) {
            Slot &slot = slots_[at];
            if (slot.row == EmptySlot) {
                slot = {tag, row};
                ++count_;
                return;
            }
            if (slot.tag == tag && KeyAt(slot.row) == key) return;
        }
    }

    void Reserve(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity * 7 < expected * 10) capacity *= 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        count_ = 0;
    }

    // Room for twice the keys; the rows indexed so far are placed again in table order, so that the
    // first row of each key stays the one kept.
    void Grow() {
        const std::size_t rows = indexed_;
        Reserve(std::max<std::size_t>(2 * count_, 16));
        for (std::size_t i = 0; i < rows; ++i) Insert(static_cast<int>(i));
    }

    void Sync() {
        if (!valid_ || generation_ != TablesGeneration() || table_.size() < indexed_ || table_.data() != data_)
            Rebuild();
        else if (table_.size() > indexed_)
            IndexFrom(indexed_);  // rows appended by someone else: later rows never take a key over
    }

    // The last row found for each first key part (a player, a coach). A match day looks up the same
    // player's rows again and again, and the slot array is far larger than the cache: this small
    // array answers most lookups with one read of the row itself, which the caller reads anyway.
    // A remembered row still carrying its key is the row the slots would give, as rows are only
    // appended; a rebuild forgets them all.
    int Remembered(const Key &key) const {
        const auto first = static_cast<std::size_t>(static_cast<uint32_t>(key[0]));
        if (first >= remembered_.size()) return -1;
        const int32_t row = remembered_[first];
        return row >= 0 && static_cast<std::size_t>(row) < table_.size() && KeyAt(row) == key ? row : -1;
    }

    void Remember(const Key &key, int row) {
        if (row < 0 || key[0] < 0 || key[0] > MaxRememberedKey) return;
        const auto first = static_cast<std::size_t>(key[0]);
        if (first >= remembered_.size()) remembered_.resize(first + 1, EmptySlot);
        remembered_[first] = row;
    }

    void Rebuild() {
        remembered_.clear();
        Reserve(table_.size());
        indexed_ = 0;
        valid_ = true;
        generation_ = TablesGeneration();
        IndexFrom(0);
    }

    void IndexFrom(std::size_t start) {
        data_ = table_.data();
        for (std::size_t i = start; i < table_.size(); ++i) {
            indexed_ = i;
            Insert(static_cast<int>(i));
        }
        indexed_ = table_.size();
    }

    std::vector<Row> &table_;
    KeyOf keyOf_;
    std::vector<Slot> slots_;
    std::vector<int32_t> remembered_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
    std::size_t indexed_ = 0;
    const Row *data_ = nullptr;
    uint64_t generation_ = 0;
    bool valid_ = false;
};
