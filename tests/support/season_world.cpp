/*
 * Builds the team, league and national-team tables by appending rows and raising the matching
 * counts by hand. Row order carries meaning: clubs of the chosen countries come first, then
 * foreign clubs, then national teams, because ClubCount and ForeignClubCount are read as lengths
 * of the front of Teams. StartSeasonWorld has to run first, since it empties the tables and sets
 * the format that fixes the division size.
 */
#include "support/season_world.h"

#include <algorithm>
#include <array>
#include <string>

#include "season/country_lists.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// The new row's index serves as its coach number and its name too, but no coach row is added. The
// caller raises the club counts.
int AppendClub(int country, int level, int division) {
    TTeam club{};
    club.Country = country;
    club.Level = level;
    club.Division = division;
    club.Coach = static_cast<int>(Teams.size());
    club.Name.assign("Club " + std::to_string(Teams.size()));
    Teams.push_back(club);
    return static_cast<int>(Teams.size()) - 1;
}

int DivisionSize() { return GameState.LeagueFormat == 2 ? 20 : 10; }

// A country found in two lists gets its clubs once, because the second pass finds them already
// there.
template <std::size_t N>
void AddForeignClubsOf(const std::array<int32_t, N> &countries, int count) {
    for (int32_t country : countries)
        if (FindLeagueOfCountry(country) < 0 && CountClubsOfCountry(country) == 0)
            AddForeignClubs(country, count);
}
}  // namespace

void StartSeasonWorld(int leagueFormat, int season, uint64_t seed) {
    ResetGame();
    GameState.LeagueFormat = leagueFormat;
    GameState.Season = season;
    GameState.CurrentDay = 1;
    // 0 is a valid team index, so an empty place has to hold -1.
    for (int32_t &team : GameState.HumanTeams) team = -1;
    SeedRandom(seed);
}

int AddLeagueCountry(int country, int divisions, int clubsWithoutDivision) {
    TLeague league{};
    league.Country = country;
    league.DivisionCount = divisions;
    std::fill(league.Composition.begin(), league.Composition.end(), -1);
    std::fill(league.Standings.begin(), league.Standings.end(), -1);
    int rank = 0;
    for (int division = 1; division <= divisions; ++division)
        for (int slot = 1; slot <= DivisionSize(); ++slot, ++rank) {
            // The rank runs on through the divisions, three clubs to a level: ranks 0 to 2 get 24,
            // and rank 20, the top of a second division of 20, gets 24 - 6 = 18.
            const int team = AppendClub(country, std::max(1, 24 - rank / 3), division);
            league.Composition(division, slot) = team;
            league.Standings(division, slot) = team;
        }
    for (int k = 0; k < clubsWithoutDivision; ++k) AppendClub(country, 1, 0);
    league.ClubCount = divisions * DivisionSize() + clubsWithoutDivision;
    GameState.ClubCount += league.ClubCount;
    Leagues.push_back(league);
    return static_cast<int>(Leagues.size()) - 1;
}

void AddForeignClubs(int country, int count, int topLevel) {
    for (int k = 0; k < count; ++k) AppendClub(country, std::max(1, topLevel - k), 0);
    GameState.ForeignClubCount += count;
}

void AddZoneForeignClubs(int count) {
    AddForeignClubsOf(SouthAmericanZoneCountries, count);
    AddForeignClubsOf(EuropeanZoneCountries, count);
    AddForeignClubsOf(WorldFinalCountries, count);
}

// The two new rows point at each other, so both indexes are taken before either row is appended.
int AddNationalTeam(int country, int level) {
    TNationalTeam nation{};
    nation.Country = country;
    nation.Confederation = country == 131 ? 4 : GetConfederation(country);
    nation.Level = level;
    nation.Team = static_cast<int>(Teams.size());
    TTeam team{};
    team.Country = country;
    team.Level = level;
    team.Coach = -1;
    team.State = static_cast<int>(NationalTeams.size());
    Teams.push_back(team);
    NationalTeams.push_back(nation);
    return nation.Team;
}

void AddAllNationalTeams() {
    // 7 * country modulo 21 is 0, 7 or 14, so the levels go 5, 12, 19 and round again.
    for (int country = 0; country < 202; ++country) AddNationalTeam(country, 5 + (country * 7) % 21);
}

void SwitchAllCompetitionsOn() {
    GameState.NationalCupsOn = 1;
    GameState.ContinentalCup1On = 1;
    GameState.ContinentalCup2On = 1;
    GameState.WorldCupOn = 1;
    GameState.AmericasNationsCupOn = 1;
    GameState.EuropeanNationsCupOn = 1;
}

void StartWorldWithAnUnfillableCup() {
    StartSeasonWorld(4);
    GameState.NationalCupsOn = 1;
    AddLeagueCountry(97, 3);
    AddLeagueCountry(65, 3, 2);
}

std::vector<int> ClubsOfCountry(int country) {
    // Stops before the national teams, which carry a country too.
    std::vector<int> clubs;
    const int count =
        std::min<int>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int>(Teams.size()));
    for (int t = 0; t < count; ++t)
        if (Teams[static_cast<std::size_t>(t)].Country == country) clubs.push_back(t);
    return clubs;
}

void MakeHumanClub(int team) {
    Teams[static_cast<std::size_t>(team)].Human = 1;
    // The count goes up first, so the first human club takes place 1 and place 0 stays unused.
    GameState.HumanTeams[++GameState.HumanCount] = team;
}

void StartThreeCountrySeason(uint64_t seed) {
    StartSeasonWorld(2, 5, seed);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(29, 2);
    AddLeagueCountry(97, 2, 5);
    AddLeagueCountry(3, 1, 3);
    AddZoneForeignClubs();
    AddAllNationalTeams();
    BuildCompetitionRegistry();
    StartSeasonCompetitions();
}
