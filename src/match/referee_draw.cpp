#include "match/referee_draw.h"

#include <array>

#include "match/record_orders.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/record_sort.h"
#include "state/tables.h"

namespace {
constexpr int HomeRefereeCountry = 29;
constexpr int InternationalRefereeCountry = 1;
constexpr int RefereesPerGroup = 6;
constexpr int RefereeCount = decltype(Referees)::Count;

// Copies the first six referees of a country, in draw order, into DayReferees from firstSlot on.
void TakeReferees(const std::array<TRefereeDrawRow, RefereeCount> &drawn, int country, int firstSlot) {
    int slot = firstSlot;
    for (const TRefereeDrawRow &row : drawn) {
        if (slot == firstSlot + RefereesPerGroup) return;
        if (Referees[row.Referee - 1].Country == country) GameState.DayReferees[slot++] = row.Referee;
    }
}
}  // namespace

void DrawReferees() {
    std::array<TRefereeDrawRow, RefereeCount> drawn{};
    for (int number = 1; number <= RefereeCount; ++number)
        drawn[static_cast<std::size_t>(number - 1)] = {number, Referees[number - 1].Rating, Random(50)};
    SortRecords(drawn.data(), RefereeCount, sizeof(TRefereeDrawRow), RefereeOrder);
    TakeReferees(drawn, HomeRefereeCountry, 1);
    TakeReferees(drawn, InternationalRefereeCountry, RefereesPerGroup + 1);
}
