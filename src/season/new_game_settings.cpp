// The settings screen's confirm: the leagues of the chosen countries, the switches copied into the
// game state and the clubs of every chosen country created and dealt into divisions.
#include <algorithm>

#include "season/division_draws.h"
#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "state/codepage.h"
#include "state/countries.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
int32_t UsableFilesOf(int country) {
    int32_t count = 0;
    for (const TClubHeader &header : ScannedClubHeaders)
        if (header.Country == country && header.Valid != 0) ++count;
    return count;
}

bool SettingsFit(const NewGameSettings &settings) {
    if (settings.LeagueFormat != TenClubDivisions && settings.LeagueFormat != TwentyClubDivisions) return false;
    if (settings.HumanCount < 1 || settings.HumanCount > MaxHumanCoaches) return false;
    const std::vector<int32_t> &countries = settings.Countries;
    for (std::size_t i = 0; i < countries.size(); ++i) {
        // A country ticked twice would create every club of it twice.
        if (std::find(countries.begin(), countries.begin() + static_cast<std::ptrdiff_t>(i), countries[i]) !=
            countries.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
        if (!IsCountryId(countries[i]) || UsableFilesOf(countries[i]) < MinimumClubFiles) return false;
    }
    return true;
}

void CopyNewGameOptions(const NewGameSettings &settings) {
    GameState.LeagueFormat = settings.LeagueFormat;
    GameState.NationalCupsOn = settings.NationalCups;
    GameState.StateChampionshipsOn = 0;
    GameState.ContinentalCup1On = settings.ContinentalCup1;
    GameState.ContinentalCup2On = settings.ContinentalCup2 && settings.ContinentalCup1;
    // Nothing reads the cup name; saves carry it as the game has always written it.
    GameState.CupName.assign("Copa " + Utf16ToCp1252(CountryNames[static_cast<std::size_t>(GameState.GameCountry)]));
}

void CopyTournamentOptions(const NewGameSettings &settings) {
    GameState.FixedWorldCupGroups = settings.FixedWorldCupGroups;
    GameState.WorldCupOn = settings.WorldCup;
    GameState.EuropeanNationsCupOn = settings.EuropeanNationsCup;
    GameState.AmericasNationsCupOn = settings.AmericasNationsCup;
}
}  // namespace

void BuildLeagues(const std::vector<int32_t> &countries) {
    for (int32_t country : countries) {
        TLeague league{};
        league.Country = country;
        std::fill(league.Composition.begin(), league.Composition.end(), -1);
        std::fill(league.Standings.begin(), league.Standings.end(), -1);
        Leagues.push_back(league);
    }
}

SettingsOutcome ConfirmNewGameSettings(const NewGameSettings &settings) {
    if (settings.Countries.empty()) return SettingsOutcome::NoCountry;
    if (!SettingsFit(settings)) return SettingsOutcome::BadSettings;
    // The build relies on empty tables, so a second new game in one run starts from nothing too.
    ResetGame();
    ClubFileNames.clear();
    CreatedClubCount = 0;
    NewClubRows.clear();
    for (std::string &name : HumanCoachNames) name.clear();
    GameState.HumanCount = settings.HumanCount;
    for (int32_t &team : GameState.HumanTeams) team = -1;
    BuildLeagues(settings.Countries);
    CopyNewGameOptions(settings);
    CopyTournamentOptions(settings);
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league)
        CreateCountryClubs(league, Leagues[static_cast<std::size_t>(league)].Country);
    return SettingsOutcome::Confirmed;
}
