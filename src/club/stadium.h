#pragma once
// The stadium of a club: ticket prices per sector, the seats a sector may hold in a season, the
// price and duration of an expansion order, the order itself (at most one under way per club) and
// its completion. Sectors are 1 general, 2 stands, 3 seats, 4 boxes everywhere.
#include <array>
#include <cstdint>

#include "club/money_command.h"
#include "state/record_types.h"

constexpr int32_t StadiumSectors = 4;
// Every order pays this on top of its seats, whatever its size or the club's division.
constexpr int64_t ExpansionFixedCharge = 100000;
// Works start this many days after the order, before the days its seats take.
constexpr int32_t ExpansionLeadDays = 3;

// Seats asked per sector 1..4, element 0 for sector 1.
using SectorSeats = std::array<int32_t, StadiumSectors>;

// The largest capacity of a sector (1..4) in a season; 0 for a sector outside 1..4.
int32_t SectorCapacityCap(int32_t season, int32_t sector);
// The price of adding seats to a sector (1..4) of current capacity in a club of a division: the
// price per seat of the band the resulting capacity falls in, times the seats, times the division's
// factor (x4, x3, x1.5 rounded to even, else x1). Whole units.
int64_t SeatCost(int32_t sector, int32_t seats, int32_t currentCapacity, int32_t division);
// Days the seats take to build: 1 up to 1,000, else seats / 1,000 rounded to even.
int32_t ExpansionDays(int64_t seats);

// The planner's calculation: refused with its text (734: a sector would pass its cap; 0: no seats
// asked), or the cost (whole units) and the completion date.
struct ExpansionQuote {
    bool Ok = false;
    int32_t Text = 0;
    SectorSeats Seats{};
    int64_t Cost = 0;
    DateValue ReadyDate = 0;
};
ExpansionQuote QuoteExpansion(int32_t club, const SectorSeats &seats);

// The row of StadiumExpansions the club has under way, or -1.
int32_t PendingExpansion(int32_t club);
// Orders the seats: refused (nothing paid) when the club is no club or has works under way, with
// the quote's text when it cannot be calculated, with 735 when the cash does not cover the cost;
// otherwise the cost is paid into the finance sum of stadium works and the order is filed.
MoneyCommandResult OrderStadiumExpansion(int32_t club, const SectorSeats &seats);

// The completion rule: the club's first works under way whose date is not after today are marked
// done and their seats added to its sectors. True when works were completed. The turn start of a
// human club calls it for that club.
bool CompleteDueStadiumExpansion(int32_t club);
// The same rule for every club that no human coach manages, run by the day advance.
void CompleteUnmanagedStadiumExpansions();

// One click on a sector's ticket-price up-down (+1 or -1); prices run 0..100, the general sector's
// from 1. False, changing nothing, at either end or for a sector outside 1..4.
bool StepTicketPrice(int32_t club, int32_t sector, int32_t step);
