/*
 * Works out contract end dates from the current game date and stores them through one helper; an
 * unknown player changes nothing.
 */
#include "club/contracts.h"

#include <algorithm>

#include "club/club_rows.h"
#include "state/calendar_date.h"
#include "state/dates.h"
#include "state/tables.h"

namespace {
int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

void SetContractEnd(TPlayer &player, DateValue end) {
    player.ContractEnd = end;
    player.ContractNotice = 0;
}
}  // namespace

void SetContractEndInWeeks(int32_t weeks, int32_t player) {
    if (TPlayer *p = PlayerRow(player)) SetContractEnd(*p, CurrentDate() + 7.0 * weeks);
}

void SetContractEndInMonths(int32_t months, int32_t player) {
    TPlayer *p = PlayerRow(player);
    if (!p) return;
    const CivilDate today = DecodeDate(CurrentDate());
    // Counting months from year 0 carries the year by plain division: November 2023 plus 6 gives
    // 24292, which is year 2024, month 5.
    const int monthIndex = today.year * 12 + (today.month - 1) + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    // The day is capped because the target month may be shorter: 31 August plus 6 months ends on
    // 28 or 29 February.
    SetContractEnd(*p, EncodeDate(year, month, std::min(today.day, DaysInMonth(year, month))));
}

int32_t TransferContractWeeks() { return GameState.LeagueFormat == 2 ? 24 : 10; }
