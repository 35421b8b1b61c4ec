#include "match/referee_draw.h"

#include <array>

#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/record_sort.h"
#include "state/tables.h"

namespace {
constexpr int HomeRefereeCountry = 29;
constexpr int InternationalRefereeCountry = 1;
constexpr int RefereesPerGroup = 6;
constexpr int RefereeCount = decltype(Referees)::Count;

// One referee in the day's draw.
struct TRefereeDrawRow {
    int32_t Referee = 0;  // referee number 1..42
    int32_t Rating = 0;
    int32_t Key = 0;      // random tie-break key
};

// Rating descending, then random key ascending.
int RefereeOrder(const void *a, const void *b) {
    const auto &x = *static_cast<const TRefereeDrawRow *>(a);
    const auto &y = *static_cast<const TRefereeDrawRow *>(b);
    if (int order = CompareDescending(x.Rating, y.Rating)) return order;
    return CompareAscending(x.Key, y.Key);
}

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
