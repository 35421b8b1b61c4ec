#pragma once
// The two sides of a match. Every per-side pair of the match records is indexed by side number,
// 1 home and 2 away, as the engine numbers them.
#include "state/one_based.h"

constexpr int HomeSide = 1;
constexpr int AwaySide = 2;

template <typename T>
using PerSide = OneBased<T, 2>;
