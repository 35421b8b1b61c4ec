#pragma once
// Two-dimensional record arrays that the game numbers from 1 both ways (division 1..4, slot 1..20).
// The storage is row after row, exactly as the record layout has it; every access is range-checked,
// so a stray 0 or -1 fails loudly instead of landing in the neighbouring row or field.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <typename T, int Rows, int Cols>
struct OneBasedGrid {
    std::array<T, static_cast<std::size_t>(Rows) * Cols> items{};

    static constexpr int RowCount = Rows;
    static constexpr int ColumnCount = Cols;

    T &operator()(int row, int col) { return items[Index(row, col)]; }
    const T &operator()(int row, int col) const { return items[Index(row, col)]; }
    static bool InRange(int row, int col) {
        return row >= 1 && row <= Rows && col >= 1 && col <= Cols;
    }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    static std::size_t Index(int row, int col) {
        if (!InRange(row, col))
            throw std::out_of_range("1-based cell (" + std::to_string(row) + ", " +
                                    std::to_string(col) + ") outside (1.." + std::to_string(Rows) +
                                    ", 1.." + std::to_string(Cols) + ")");
        return static_cast<std::size_t>(row - 1) * Cols + static_cast<std::size_t>(col - 1);
    }
};
