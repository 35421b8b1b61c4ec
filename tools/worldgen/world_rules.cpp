/*
 * Answers questions about club counts, zones and draw places from fixed tables, without keeping
 * state, so the generator and the validator get the same numbers. The club counts build on each
 * other: PlannedClubCount adds to RequiredClubCount, which falls back on ForeignQuotaOf.
 */
#include "world_rules.h"

#include <algorithm>

#include "season/country_lists.h"
#include "state/countries.h"
#include "state/fixed_tables.h"

namespace {
constexpr int HomeCountry = 29;
constexpr std::array<int, 5> TopLeagueCountries = {3, 65, 97, 104, 154};

bool HasLeagueName(int country) {
    return std::find(LeagueNameCountries.begin(), LeagueNameCountries.end(), country) !=
           LeagueNameCountries.end();
}
bool IsTopLeague(int country) {
    return std::find(TopLeagueCountries.begin(), TopLeagueCountries.end(), country) !=
           TopLeagueCountries.end();
}
}  // namespace

int ForeignQuotaOf(int country) {
    // The quota goes by the place in the list, counted from 1, not by the country id.
    for (int p = 1; p <= ForeignCountries.Count; ++p)
        if (ForeignCountries[p] == country) return ForeignClubQuota(p);
    return 0;
}

// Four divisions of 20 need 82 clubs in the 20-club format; a few more leave room for the
// clubs without division. Countries without a league of their own stay below the 22 clubs that
// would offer them for play.
int RequiredClubCount(int country) {
    // The first match decides: a country on both the top-league and the league-name list needs 62.
    if (country == HomeCountry) return 84;
    if (IsTopLeague(country)) return 62;
    if (HasLeagueName(country)) return 42;
    return ForeignQuotaOf(country);
}

int PlannedClubCount(int country) {
    int required = RequiredClubCount(country);
    // Two clubs to spare: 42 becomes 44, but 0 stays 0, so a country that needs no clubs gets
    // none.
    return required == 0 ? 0 : required + 2;
}

int SouthAmericanRowNeed(int row) {
    if (row <= 1) return 8;
    return row <= 7 ? 6 : 4;
}

int EuropeanRowNeed(int row) {
    // The row must be 0..26. The needs do not fall steadily: row 13 takes 1, row 14 takes 3.
    static constexpr std::array<int, 27> need = {7, 7, 7, 7, 5, 4, 4, 3, 2, 2, 2, 2, 2, 1,
                                                 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    return need[row];
}

std::set<int> FixedListCountries() {
    std::set<int> countries;
    for (const auto &list : SouthAmericanEntryLists) countries.insert(list.begin(), list.end());
    for (const auto &pot : EuropeanEntryPots) countries.insert(pot.begin(), pot.end());
    for (const auto &group : FixedWorldGroupTable) countries.insert(group.begin(), group.end());
    countries.insert(HostCountries.begin(), HostCountries.end());
    countries.insert(SouthAmericanHosts.begin(), SouthAmericanHosts.end());
    countries.insert(EuropeanHosts.begin(), EuropeanHosts.end());
    return countries;
}

// The exception holds only here; DrawForeignNationality reads CountryZoneCodes directly.
int NationalZone(int country) { return country == 131 ? 4 : CountryZoneCodes[country]; }

int WorldDrawPlaces(int zone) {
    // The six zones add up to 32 places.
    static constexpr std::array<int, ZoneCount> places = {13, 5, 5, 5, 3, 1};
    return places[zone];
}
