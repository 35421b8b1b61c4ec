#pragma once
// Rounding of game values: to the nearest whole number, an exact half to the even neighbour.
// Products with decimal factors ("x 0.7", "p % of x") are worked out as exact ratios, so that
// 45 x 0.7 is exactly 31.5 and rounds to 32, where a binary double would give 31.499...
#include <cstdint>

// Nearest whole number of a real, halves to even.
int64_t Round(double value);
// Nearest whole number of numerator / denominator computed exactly, halves to even.
// The denominator must not be 0.
int64_t RoundRatio(int64_t numerator, int64_t denominator);
// Round(value x percent / 100) computed exactly.
int64_t RoundPercent(int64_t value, int64_t percent);

// RoundRatio(numerator, D) for a denominator fixed at compile time: the same result, cheap enough
// for inner loops that run every match tick.
template <int64_t D>
constexpr int64_t RoundRatioBy(int64_t numerator) {
    static_assert(D > 0, "a positive denominator");
    int64_t quotient = numerator / D;
    int64_t remainder = numerator % D;
    if (remainder < 0) {
        quotient -= 1;
        remainder += D;
    }
    const int64_t twice = 2 * remainder;
    if (twice > D || (twice == D && (quotient & 1) != 0)) quotient += 1;
    return quotient;
}
