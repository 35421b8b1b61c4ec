#pragma once
// What a player is worth and what he asks to be paid, both in whole money units; the callers store
// them as fixed-point money (UnitsToCurrency). Both depend on the player's club, so a player
// without a club has no value (0) and asks the lowest wage.
#include <cstdint>

// The lowest weekly salary any player asks.
constexpr int64_t LowestSalaryDemand = 500;

// Market value from strength, age, star and regular-starter flags, career goals per season and the
// club's zone and level.
int64_t ComputeMarketValue(int32_t player);
// Weekly salary from strength, age, star flag, position and the club's country, division, cash and
// level; never below LowestSalaryDemand.
int64_t ComputeSalaryDemand(int32_t player);
