/*
 * Fills a shared scratch table with the candidate clubs of a list of countries and reads single
 * places from it. Each build overwrites the whole table, so a draw must finish its picks before
 * another build starts.
 */
#include "season/zone_rows.h"

#include "season/continental_draws.h"
#include "season/top_clubs.h"
#include "state/competition_registry.h"

ZoneRowTable ZoneClubRows;

namespace {
void FillRow(ZeroBased<int32_t, 11> &row, int country) {
    const int league = FindLeagueOfCountry(country);
    if (league >= 0) {
        // A league without a qualifier row leaves its country's places at -1.
        if (league >= static_cast<int>(QualifierRows.size())) return;
        const TQualifierRow &qualifiers = QualifierRows[static_cast<std::size_t>(league)];
        for (int s = 0; s < 10; ++s) row[s] = qualifiers.Clubs[s];
        return;
    }
    TopClubList top;
    PickTopClubsOfCountry(country, top);
    // The list counts from 1, so slot 0 takes entry 1; entry 11, the count, is not copied and slot
    // 10 stays -1.
    for (int s = 0; s < 10; ++s) row[s] = top[s + 1];
}
}  // namespace

void BuildZoneClubRows(std::span<const int32_t> countries) {
    for (auto &row : ZoneClubRows)
        for (int32_t &slot : row) slot = -1;
    for (std::size_t r = 0; r < countries.size() && static_cast<int>(r) < ZoneRowTable::Count; ++r)
        FillRow(ZoneClubRows[static_cast<int>(r)], countries[r]);
}

int32_t ZoneClub(ZoneSlot at) { return ZoneClubRows[at.Row][at.Slot]; }
