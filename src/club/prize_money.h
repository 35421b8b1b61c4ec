#pragma once
// Prize money: amounts in whole money units paid into a club's cash and its season statement.
#include <cstdint>

// Adds a prize to the club's cash and to its `TFinance.Prizes` (which stops at the 32-bit limit
// instead of wrapping). A team without a club record or a money statement gets only what it has.
void PayPrize(int team, int64_t amount);
