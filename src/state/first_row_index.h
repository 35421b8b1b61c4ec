#pragma once
// A hash index from a record key to the first row of a table that holds it, kept beside a growing
// std::vector so that a lookup costs the same however long the table has grown. It answers exactly
// as a search from row 0 would, as long as rows are only appended; anything else done to the table
// (cleared, shortened, swapped, rewritten in place) is detected where it can be and the index is
// rebuilt from the table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <int N>
struct RowKeyHash {
    std::size_t operator()(const std::array<int32_t, N> &key) const noexcept {
        uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (int32_t part : key) {
            h ^= static_cast<uint32_t>(part);
            h *= 0xBF58476D1CE4E5B9ULL;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

template <typename Row, int N>
class FirstRowIndex {
public:
    using Key = std::array<int32_t, N>;
    using KeyOf = Key (*)(const Row &);

    FirstRowIndex(std::vector<Row> &table, KeyOf keyOf) : table_(table), keyOf_(keyOf) {}

    // The index of the first row with the key; -1 when none.
    int Find(const Key &key) {
        Sync();
        int row = Lookup(key);
        // A row that no longer carries its key means the table was rewritten in place.
        if (row >= 0 && keyOf_(table_[static_cast<std::size_t>(row)]) != key) {
            Rebuild();
            row = Lookup(key);
        }
        return row;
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
    int Lookup(const Key &key) const {
        auto found = first_.find(key);
        return found == first_.end() ? -1 : found->second;
    }

    void Sync() {
        if (!valid_ || table_.size() < indexed_ || table_.data() != data_)
            Rebuild();
        else if (table_.size() > indexed_)
            IndexFrom(indexed_);  // rows appended by someone else: later rows never take a key over
    }

    void Rebuild() {
        first_.clear();
        first_.reserve(table_.size());
        indexed_ = 0;
        valid_ = true;
        IndexFrom(0);
    }

    void IndexFrom(std::size_t start) {
        for (std::size_t i = start; i < table_.size(); ++i)
            first_.try_emplace(keyOf_(table_[i]), static_cast<int>(i));
        indexed_ = table_.size();
        data_ = table_.data();
    }

    std::vector<Row> &table_;
    KeyOf keyOf_;
    std::unordered_map<Key, int, RowKeyHash<N>> first_;
    std::size_t indexed_ = 0;
    const Row *data_ = nullptr;
    bool valid_ = false;
};
