/*
 * Turns a competition kind or a team index into the text a history row shows; kinds 4 and 6 choose
 * between two texts by the confederation of the country passed in.
 */
#include "tables/competition_names.h"

#include "state/competition_registry.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/history_text.h"

namespace {
constexpr int SouthAmericanZone = 1;
}

std::u16string HistoryCompetitionName(int kind, int country) {
    const bool southAmerican = GetConfederation(country) == SouthAmericanZone;
    switch (kind) {
        case 0: return GetLanguageText(212);
        case 1: return GetLeagueName(country);
        case 2: return GetCupName(country);
        case 4: return GetLanguageText(southAmerican ? 222 : 220);
        case 5: return GetLanguageText(224);
        case 6: return GetLanguageText(southAmerican ? 223 : 221);
        case 7: return GetLanguageText(326);
        case 8: return GetLanguageText(327);
        case 9: return GetLanguageText(328);
        // Kind 3 lands here too and yields an empty string.
        default: return {};
    }
}

std::u16string HistoryClubName(int team) {
    // Club indices come before all others: with counts of 100 and 20, team 119 is named and team
    // 120 gives an empty string.
    return team < GameState.ClubCount + GameState.ForeignClubCount ? TeamNameText(team) : std::u16string{};
}
