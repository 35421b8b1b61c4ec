/*
 * Rounds reals and exact integer ratios to the nearest whole number, with RoundPercent going
 * through RoundRatio.
 */
#include "state/rounding.h"

#include <cmath>
#include <stdexcept>

int64_t Round(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

int64_t RoundRatio(int64_t numerator, int64_t denominator) {
    if (denominator == 0) throw std::domain_error("RoundRatio by zero");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    int64_t quotient = numerator / denominator;
    int64_t remainder = numerator % denominator;
    // For -5 / 2, quotient -2 and remainder -1 become -3 and 1; the tie at odd -3 then moves to
    // -2.
    if (remainder < 0) {  // floor division
        quotient -= 1;
        remainder += denominator;
    }
    int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && (quotient & 1) != 0)) quotient += 1;
    return quotient;
}

int64_t RoundPercent(int64_t value, int64_t percent) { return RoundRatio(value * percent, 100); }
