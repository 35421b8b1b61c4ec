/*
 * Builds clubs with cash and squads, and reads the tables back as sums, counts or raw bytes.
 * Taking MarketTablesBytes before and after an operation shows whether it changed anything in the
 * six tables.
 */
#include "support/market_world.h"

#include "club/squad_totals.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// Copies padding too, and T must hold its data inline: anything behind a pointer would be compared
// by address.
template <typename T>
std::string Bytes(const std::vector<T> &table) {
    return std::string(reinterpret_cast<const char *>(table.data()), table.size() * sizeof(T));
}
}  // namespace

void BuildMarketWorld(int clubs, int squad) {
    BuildClubWorld(clubs);
    for (int club = 0; club < clubs; ++club) {
        Club(club).Cash = UnitsToCurrency(5'000'000);
        for (int k = 0; k < squad; ++k) AddMarketPlayer(club, k % 5, 0, UnitsToCurrency(100'000));
    }
    // Run once all squads are in, so the totals cover every player.
    for (int club = 0; club < clubs; ++club) {
        RecountSquad(club);
        RecomputeWageBill(club);
    }
}

int AddMarketPlayer(int club, int group, Currency salary, Currency value) {
    const int p = AddWorldPlayer(club, 25, 50);
    TPlayer &player = PlayerAt(p);
    player.Name = "M" + std::to_string(p);
    player.Position = group;
    // A zero salary asks for the default: player 7 gets 1,007.5 units.
    player.Salary = salary ? salary : UnitsToCurrency(1000 + p) + CurrencyScale / 2;
    player.MarketValue = value;
    player.AskingPrice = value;
    return p;
}

int64_t SalarySum(int team) {
    int64_t sum = 0;
    // Rounding comes before adding: two salaries of 1,000.5 give an even total here, not 2,001.
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Team == team) sum += CurrencyToUnits(Players[i].Salary);
    return sum;
}

int CountTeamPlayers(int team, int group) {
    int count = 0;
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Team == team && (group < 0 || Players[i].Position == group)) ++count;
    return count;
}

std::string MarketTablesBytes() {
    return Bytes(Players) + "|" + Bytes(Teams) + "|" + Bytes(Finances) + "|" + Bytes(Transfers) + "|" +
           Bytes(Loans) + "|" + Bytes(Mails);
}
