/*
 * Builds the global list Competitions from Leagues and the switches in GameState, and answers
 * lookups on it and on fixed country tables. BuildCompetitionRegistry must run after the leagues
 * and switches are set and before FindCompetition or GetCompetitionName, which read the list as it
 * stands. Other code refers to a competition by its index, so the order of the Append calls
 * decides what each index means.
 */
#include "state/competition_registry.h"

#include <algorithm>
#include <initializer_list>

#include "state/countries.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"

namespace {
struct Places {
    int count;
    std::initializer_list<int> countries;
};

int PlacesOf(int country, std::initializer_list<Places> table) {
    for (const Places &row : table)
        if (std::find(row.countries.begin(), row.countries.end(), country) != row.countries.end())
            return row.count;
    return 0;
}

void Append(int kind, int region, int divisionOrZone) {
    TCompetition entry{};
    entry.Kind = kind;
    entry.Region = region;
    entry.DivisionOrZone = divisionOrZone;
    Competitions.push_back(entry);
}

std::u16string LeagueDivisionName(const TCompetition &entry) {
    // The first division carries the league name alone; divisions 2 to 4 add language texts 36 to
    // 38.
    std::u16string name = GetLeagueName(entry.Region);
    if (entry.DivisionOrZone >= 2 && entry.DivisionOrZone <= 4)
        name += u" - " + GetLanguageText(34 + entry.DivisionOrZone);
    return name;
}
}  // namespace

void BuildCompetitionRegistry() {
    Competitions.clear();
    // The placeholder keeps index 0 free, so that FindCompetition can return 0 for "none".
    Append(0, -1, -1);
    // Divisions of one league lie together: two leagues with 4 and 2 divisions take indices 1..4
    // and 5..6, and their cups, when on, 7 and 8.
    for (const TLeague &league : Leagues)
        for (int division = 1; division <= league.DivisionCount; ++division) Append(1, league.Country, division);
    if (GameState.NationalCupsOn)
        for (const TLeague &league : Leagues) Append(2, league.Country, -1);
    if (GameState.ContinentalCup1On) {
        Append(4, -1, 0);
        Append(4, -1, 1);
        Append(5, -1, -1);
    }
    if (GameState.ContinentalCup2On) {
        Append(6, -1, 0);
        Append(6, -1, 1);
    }
    if (GameState.WorldCupOn) Append(7, -1, -1);
    if (GameState.AmericasNationsCupOn) Append(8, -1, -1);
    if (GameState.EuropeanNationsCupOn) Append(9, -1, -1);
}

int FindCompetition(int kind, int country, int division) {
    if (kind == 0) return 0;
    // Keys that a kind doesn't use must stay -1, as BuildCompetitionRegistry stores them, or the
    // comparison below finds nothing. For a cup, the division passed in is ignored.
    int region = -1;
    int key = -1;
    if (kind == 1) {
        region = country;
        key = division;
    } else if (kind == 2) {
        region = country;
    } else if (kind == 4 || kind == 6) {
        // Only zones 0 and 1 have entries, so a country of another zone, or an invalid one with
        // -1, ends at index 0.
        key = GetConfederation(country);
    }
    for (std::size_t i = 1; i < Competitions.size(); ++i) {
        const TCompetition &c = Competitions[i];
        if (c.Kind == kind && c.Region == region && c.DivisionOrZone == key) return static_cast<int>(i);
    }
    return 0;
}

int GetConfederation(int country) {
    if (!IsCountryId(country)) return -1;
    return CountryZoneCodes[static_cast<std::size_t>(country)];
}

// The zone numbers differ from GetConfederation's: Europe is 2 here but 0 there, so that result
// can't be passed in directly. Country 65 has 4 places in kind 4 and 3 in kind 6; a country not
// listed has 0.
int GetContinentalSlots(int country, int cupKind, int zone) {
    if (zone == 1 && (cupKind == 4 || cupKind == 6))
        return PlacesOf(country, {{4, {11, 29}}, {3, {42, 46, 60, 131, 150, 195}}, {2, {26, 151, 198}}});
    if (zone == 2 && cupKind == 4)
        return PlacesOf(country, {{4, {65, 97, 104}},
                                  {3, {3, 72}},
                                  {2, {85, 154}},
                                  {1, {21, 62, 78, 159, 160, 162, 192, 193}}});
    if (zone == 2 && cupKind == 6)
        return PlacesOf(country, {{3, {3, 65, 72, 97, 104}},
                                  {2, {85, 154, 162, 192}},
                                  {1, {21, 27, 62, 76, 78, 142, 152, 160, 180, 193}}});
    return 0;
}

// Index 0 is a real league here, so callers must test for -1, unlike with FindCompetition.
int FindLeagueOfCountry(int country) {
    for (std::size_t i = 0; i < Leagues.size(); ++i)
        if (Leagues[i].Country == country) return static_cast<int>(i);
    return -1;
}

int CountClubsOfCountry(int country) {
    // Clubs come first in Teams, so stopping at their count leaves the national teams out; the
    // minimum keeps the loop inside Teams when it holds fewer entries.
    int clubs = std::min<int>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int>(Teams.size()));
    int count = 0;
    for (int i = 0; i < clubs; ++i)
        if (Teams[static_cast<std::size_t>(i)].Country == country) ++count;
    return count;
}

std::u16string GetCompetitionName(int competition) {
    if (competition <= 0 || static_cast<std::size_t>(competition) >= Competitions.size()) return u"";
    const TCompetition &entry = Competitions[static_cast<std::size_t>(competition)];
    switch (entry.Kind) {
        case 1: return LeagueDivisionName(entry);
        case 2: return GetCupName(entry.Region);
        case 4: return GetLanguageText(entry.DivisionOrZone == 1 ? 222 : 220);
        case 5: return GetLanguageText(224);
        case 6: return GetLanguageText(entry.DivisionOrZone == 1 ? 223 : 221);
        case 7: case 8: case 9: return GetLanguageText(326 + entry.Kind - 7);
        default: return u"";
    }
}

// This list is independent of the continental places: 154 is in it with 2 places, 72 is not with
// 3.
bool IsTopLeagueCountry(int country) {
    return country == 3 || country == 65 || country == 97 || country == 104 || country == 154;
}
