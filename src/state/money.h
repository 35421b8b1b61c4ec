#pragma once
// Money crosses between two forms: players' and clubs' amounts (salary, market value, asking price,
// cash) are fixed point with four decimals, while prices, fees and the saved sums of the finance and
// transfer records are whole units. Every crossing goes through these two helpers, never a bare
// multiplication or division by hand.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/record_types.h"
#include "state/rounding.h"

// One whole money unit in fixed point.
constexpr Currency CurrencyScale = 10000;

// A whole-unit amount as fixed-point money.
constexpr Currency UnitsToCurrency(int64_t units) { return units * CurrencyScale; }

// Fixed-point money in whole units: the nearest one, an exact half to the even neighbour.
inline int64_t CurrencyToUnits(Currency amount) { return RoundRatio(amount, CurrencyScale); }

// A 32-bit saved money sum plus an amount, held at the limits of the 32-bit range instead of
// wrapping.
inline int32_t SaturatingAdd(int32_t sum, int64_t amount) {
    const int64_t total = static_cast<int64_t>(sum) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
