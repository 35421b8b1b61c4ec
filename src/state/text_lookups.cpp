/*
 * Builds labels by computing numbers of language texts, and shirt icon numbers from the player
 * table. League and cup names share CompetitionName and differ only in the text numbers they pass.
 */
#include "state/text_lookups.h"

#include <array>

#include "state/countries.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
int NamedLeaguePosition(int country) {
    for (std::size_t i = 0; i < LeagueNameCountries.size(); ++i)
        if (LeagueNameCountries[i] == country) return static_cast<int>(i);
    return -1;
}

std::u16string CompetitionName(int country, int ownTextBase, int genericText) {
    if (country == NoCountry) return u"";
    int i = NamedLeaguePosition(country);
    // League and cup texts alternate, hence the step of 2: position 0 uses 225 and 226, position 1
    // uses 227 and 228. Reordering LeagueNameCountries would attach names to the wrong countries.
    if (i >= 0) return GetLanguageText(ownTextBase + 2 * i);
    // A country outside the table gets an empty name, leaving the generic text and a trailing
    // blank.
    std::u16string name = country >= 0 && country < NoCountry ? CountryNames[country] : u"";
    return GetLanguageText(genericText) + u" " + name;
}
}  // namespace

std::u16string GetLeagueName(int country) { return CompetitionName(country, 225, 279); }
std::u16string GetCupName(int country) { return CompetitionName(country, 226, 280); }
std::u16string GetHalfText(int half) { return GetLanguageText(half == 1 ? 504 : 505); }
std::u16string GetLegText(int leg) { return GetLanguageText(leg == 1 ? 218 : 219); }

std::string GetShirtIconIndex(int player, int set) {
    // An index without a player counts as shirt 0, so set 0 then gives "58".
    int shirt = player >= 0 && static_cast<std::size_t>(player) < Players.size()
                    ? Players[static_cast<std::size_t>(player)].ShirtNumber
                    : 0;
    switch (set) {
        case 0: return std::to_string(shirt + 58);
        case 1: return std::to_string(shirt);
        case 2: return std::to_string(shirt + 29);
        case 3: return "87";
        case 4: return "88";
        default: return "0";
    }
}
