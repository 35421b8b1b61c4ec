/*
 * Prices, files and completes stadium expansions, and steps ticket prices. An order first runs the
 * quote, which checks the four sectors against the season's caps and then sums the cost; only an
 * accepted quote that the club can pay leads to a row in StadiumExpansions and a cash payment. The
 * row stays pending until its date has come and one of the two completion functions adds the seats
 * to the club's Capacity. Capacity and AddedSeats are indexed by sector 1 to 4, while SectorSeats
 * starts at 0, hence the sector - 1.
 */
#include "club/stadium.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "club/club_rows.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
// The stadiums may grow as the game goes on: caps per sector 1..4 from these first seasons on.
struct CapRow {
    int32_t fromSeason;
    SectorSeats caps;
};
// Rows must run from the latest season to the earliest, because SectorCapacityCap takes the first
// row whose fromSeason has been reached: season 7 skips 20 and 10 and gets the row of 6, so 22,000
// for sector 1.
constexpr CapRow CapacityCaps[] = {
    {20, {30000, 125000, 10000, 800}}, {10, {25000, 120000, 10000, 700}}, {6, {22000, 110000, 10000, 600}},
    {2, {20000, 100000, 10000, 500}},  {1, {18000, 80000, 9000, 500}},
};

// A band of the resulting capacity: seats below `below` cost `price` each.
struct PriceBand {
    int32_t below;
    int64_t price;
};
constexpr int32_t Open = INT32_MAX;
// The last band of each sector is open upwards: a capacity past the table's last bound costs the
// highest price, never nothing.
constexpr PriceBand GeneralBands[] = {{10000, 50}, {15000, 75}, {20000, 100}, {Open, 200}};
constexpr PriceBand StandsBands[] = {{10000, 80}, {20000, 85}, {40000, 100}, {60000, 150}, {80000, 250}, {Open, 300}};
constexpr PriceBand SeatsBands[] = {{10000, 150}, {15000, 200}, {20000, 250}, {Open, 300}};
constexpr PriceBand BoxesBands[] = {{100, 800}, {200, 1200}, {400, 1500}, {Open, 2000}};

// Bounds are exclusive and must ascend: a general sector of 10,000 already costs 75 a seat, one of
// 9,999 still 50.
template <std::size_t N>
int64_t BandPrice(const PriceBand (&bands)[N], int64_t capacity) {
    for (const PriceBand &band : bands)
        if (capacity < band.below) return band.price;
    // Reached when the 64-bit capacity is INT32_MAX or more, which is not below Open.
    return bands[N - 1].price;
}

int64_t PricePerSeat(int32_t sector, int64_t resultingCapacity) {
    switch (sector) {
        case 1: return BandPrice(GeneralBands, resultingCapacity);
        case 2: return BandPrice(StandsBands, resultingCapacity);
        case 3: return BandPrice(SeatsBands, resultingCapacity);
        case 4: return BandPrice(BoxesBands, resultingCapacity);
        default: return 0;
    }
}

// The big divisions pay more for the same seats.
int64_t WithDivisionFactor(int64_t cost, int32_t division) {
    switch (division) {
        case 1: return cost * 4;
        case 2: return cost * 3;
        case 3: return RoundRatio(cost * 3, 2);
        default: return cost;
    }
}

bool IsDue(const TStadiumExpansion &row) { return row.Pending != 0 && row.ReadyDate <= CurrentDate(); }

void CompleteRow(TStadiumExpansion &row) {
    // The row stays in the table; clearing Pending keeps its seats from being added a second time.
    row.Pending = 0;
    TTeam &club = Teams[static_cast<std::size_t>(row.Team)];
    for (int sector = 1; sector <= StadiumSectors; ++sector) club.Capacity[sector] += row.AddedSeats[sector];
}
}  // namespace

int32_t SectorCapacityCap(int32_t season, int32_t sector) {
    if (sector < 1 || sector > StadiumSectors) return 0;
    for (const CapRow &row : CapacityCaps)
        if (season >= row.fromSeason) return row.caps[static_cast<std::size_t>(sector - 1)];
    // A season before the earliest row uses that row's caps.
    return CapacityCaps[std::size(CapacityCaps) - 1].caps[static_cast<std::size_t>(sector - 1)];
}

// One band price applies to all the added seats, even those below the band's start. Adding 2,000
// stands to 19,000 in division 3 gives 21,000, so 100 each: 200,000, times 1.5 is 300,000.
int64_t SeatCost(int32_t sector, int32_t seats, int32_t currentCapacity, int32_t division) {
    const int64_t resulting = static_cast<int64_t>(currentCapacity) + seats;
    return WithDivisionFactor(PricePerSeat(sector, resulting) * seats, division);
}

// 1,500 seats take 2 days, 2,500 also take 2, and 2,600 take 3.
int32_t ExpansionDays(int64_t seats) {
    if (seats <= 1000) return 1;
    return static_cast<int32_t>(RoundRatio(seats, 1000));
}

ExpansionQuote QuoteExpansion(int32_t club, const SectorSeats &seats) {
    ExpansionQuote quote;
    if (!IsClub(club)) return quote;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    int64_t total = 0;
    for (int sector = 1; sector <= StadiumSectors; ++sector) {
        // A negative request counts as 0, so it can neither lower the cost nor offset another
        // sector's seats.
        const int32_t asked = std::max(0, seats[static_cast<std::size_t>(sector - 1)]);
        quote.Seats[static_cast<std::size_t>(sector - 1)] = asked;
        // A sector already above its cap stops every order, also one that asks nothing of it.
        if (static_cast<int64_t>(SectorCapacityCap(GameState.Season, sector)) - team.Capacity[sector] < asked) {
            quote.Text = 734;
            return quote;
        }
        total += asked;
    }
    if (total == 0) return quote;
    quote.Cost = ExpansionFixedCharge;
    for (int sector = 1; sector <= StadiumSectors; ++sector) {
        const int32_t asked = quote.Seats[static_cast<std::size_t>(sector - 1)];
        if (asked > 0) quote.Cost += SeatCost(sector, asked, team.Capacity[sector], team.Division);
    }
    // The days follow from the seats of all sectors together: 2,600 seats finish 3 + 3 = 6 days
    // from today.
    quote.ReadyDate = CurrentDate() + ExpansionLeadDays + ExpansionDays(total);
    quote.Ok = true;
    return quote;
}

int32_t PendingExpansion(int32_t club) {
    for (std::size_t i = 0; i < StadiumExpansions.size(); ++i)
        if (StadiumExpansions[i].Team == club && StadiumExpansions[i].Pending != 0) return static_cast<int32_t>(i);
    return -1;
}

MoneyCommandResult OrderStadiumExpansion(int32_t club, const SectorSeats &seats) {
    // Works past their date but not yet completed still count as under way and block a new order.
    if (!IsClub(club) || PendingExpansion(club) >= 0) return MoneyCommandResult::Refused(0);
    const ExpansionQuote quote = QuoteExpansion(club, seats);
    if (!quote.Ok) return MoneyCommandResult::Refused(quote.Text);
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    // This is the last refusal, and nothing has been changed up to here. Cash equal to the cost is
    // enough.
    if (team.Cash < UnitsToCurrency(quote.Cost)) return MoneyCommandResult::Refused(735);
    TStadiumExpansion row{};
    row.Team = club;
    row.ReadyDate = quote.ReadyDate;
    for (int sector = 1; sector <= StadiumSectors; ++sector)
        row.AddedSeats[sector] = quote.Seats[static_cast<std::size_t>(sector - 1)];
    row.Pending = 1;
    StadiumExpansions.push_back(row);
    team.Cash -= UnitsToCurrency(quote.Cost);
    TFinance *finance = FinanceOf(club);
    finance->StadiumWorks = SaturatingAdd(finance->StadiumWorks, quote.Cost);
    return MoneyCommandResult::Carried(-quote.Cost);
}

bool CompleteDueStadiumExpansion(int32_t club) {
    for (TStadiumExpansion &row : StadiumExpansions)
        if (row.Team == club && IsDue(row) && IsClub(club)) {
            CompleteRow(row);
            return true;
        }
    return false;
}

void CompleteUnmanagedStadiumExpansions() {
    // Human is read at completion, not at the order, so works ordered while the flag was set
    // complete here once it is cleared.
    for (TStadiumExpansion &row : StadiumExpansions)
        if (IsDue(row) && IsClub(row.Team) && !Teams[static_cast<std::size_t>(row.Team)].Human) CompleteRow(row);
}

bool StepTicketPrice(int32_t club, int32_t sector, int32_t step) {
    if (!IsClub(club) || sector < 1 || sector > StadiumSectors || (step != 1 && step != -1)) return false;
    int32_t &price = Teams[static_cast<std::size_t>(club)].TicketPrice[sector];
    const int32_t lowest = sector == 1 ? 1 : 0;
    const int32_t next = price + step;
    if (next < lowest || next > 100) return false;
    price = next;
    return true;
}
