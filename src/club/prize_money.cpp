/*
 * Credits a prize twice: as fixed-point money in the club's cash, and in whole units in its season
 * statement.
 */
#include "club/prize_money.h"

#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

void PayPrize(int team, int64_t amount) {
    TTeam *club = RowAt(Teams, team);
    if (!club) return;
    club->Cash += UnitsToCurrency(amount);
    if (TFinance *finance = RowAt(Finances, team)) finance->Prizes = SaturatingAdd(finance->Prizes, amount);
}
