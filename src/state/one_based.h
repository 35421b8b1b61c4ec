#pragma once
// Fixed arrays of the saved records that the game numbers from 1 (slot 1..N). The storage is the
// plain array of the record layout; every access is range-checked, so a stray index 0 or -1 is a
// loud fault instead of a silent write into the neighbouring field.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

// The loud failure of a checked index, kept out of line so that the checks themselves stay cheap.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowIndexOutOfRange(int k, int first, int last) {
    throw std::out_of_range("index " + std::to_string(k) + " outside " + std::to_string(first) + ".." +
                            std::to_string(last));
}

template <typename T, int N>
struct OneBased {
    std::array<T, N> items{};

    static constexpr int Count = N;

    T &operator[](int k) { return items[Index(k)]; }
    const T &operator[](int k) const { return items[Index(k)]; }
    static bool InRange(int k) { return k >= 1 && k <= N; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    static std::size_t Index(int k) {
        if (!InRange(k)) [[unlikely]]
            ThrowIndexOutOfRange(k, 1, N);
        return static_cast<std::size_t>(k - 1);
    }
};

// Zero-based fixed arrays with the same checked access (per-kind arrays 0..9 and the like).
template <typename T, int N>
struct ZeroBased {
    std::array<T, N> items{};

    static constexpr int Count = N;

    T &operator[](int k) { return items[Index(k)]; }
    const T &operator[](int k) const { return items[Index(k)]; }
    static bool InRange(int k) { return k >= 0 && k < N; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    static std::size_t Index(int k) {
        if (!InRange(k)) [[unlikely]]
            ThrowIndexOutOfRange(k, 0, N - 1);
        return static_cast<std::size_t>(k);
    }
};
