#include "club/prize_money.h"

#include <algorithm>
#include <limits>

#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr Currency CurrencyScale = 10000;
}

int32_t SaturatingAdd(int32_t sum, int64_t amount) {
    const int64_t total = static_cast<int64_t>(sum) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void PayPrize(int team, int64_t amount) {
    TTeam *club = RowAt(Teams, team);
    if (!club) return;
    club->Cash += amount * CurrencyScale;
    if (TFinance *finance = RowAt(Finances, team)) finance->Prizes = SaturatingAdd(finance->Prizes, amount);
}
