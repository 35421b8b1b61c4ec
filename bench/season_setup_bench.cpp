#include <benchmark/benchmark.h>

#include <algorithm>

#include "season/club_world_draw.h"
#include "season/country_lists.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// The largest world a new game can build: thirty chosen countries of four full divisions and some
// clubs beyond them, the foreign clubs of the other listed countries and every national team.
constexpr int ChosenCountries = 30;
constexpr int ClubsPerCountry = 90;
constexpr int ForeignClubsPerCountry = 12;

void AddClub(int country, int level, int division) {
    TTeam club{};
    club.Country = country;
    club.Level = level;
    club.Division = division;
    Teams.push_back(club);
}

void AddChosenCountry(int country) {
    TLeague league{};
    league.Country = country;
    league.DivisionCount = 4;
    std::fill(league.Composition.begin(), league.Composition.end(), -1);
    for (int k = 0; k < ClubsPerCountry; ++k) {
        const int division = k < 80 ? k / 20 + 1 : 0;
        if (division > 0) league.Composition(division, k % 20 + 1) = static_cast<int>(Teams.size());
        AddClub(country, std::max(1, 25 - k / 4), division);
    }
    league.Standings = league.Composition;
    league.ClubCount = ClubsPerCountry;
    Leagues.push_back(league);
    GameState.ClubCount += ClubsPerCountry;
}

void AddNationalTeams() {
    for (int country = 0; country < 202; ++country) {
        TNationalTeam nation{};
        nation.Country = country;
        nation.Confederation = country == 131 ? 4 : GetConfederation(country);
        nation.Level = 5 + country % 21;
        nation.Team = static_cast<int>(Teams.size());
        NationalTeams.push_back(nation);
        AddClub(country, nation.Level, 0);
    }
}

void AddContinentalWinner(int country) {
    TPlacing placing{};
    placing.Season = GameState.Season;
    placing.Competition = FindCompetition(4, country, 1);
    placing.Team = Leagues[static_cast<std::size_t>(FindLeagueOfCountry(country))].Composition(1, 1);
    placing.Place = 1;
    Placings.push_back(placing);
}

void BuildLargeWorld() {
    ResetGame();
    GameState.LeagueFormat = 2;
    GameState.Season = 5;  // 2014: both club cups, the club world tournament and the world tournament
    GameState.NationalCupsOn = GameState.ContinentalCup1On = GameState.ContinentalCup2On = 1;
    GameState.WorldCupOn = GameState.AmericasNationsCupOn = GameState.EuropeanNationsCupOn = 1;
    for (int p = 1; p <= ChosenCountries; ++p) AddChosenCountry(ForeignCountries[p]);
    for (int p = ChosenCountries + 1; p <= ForeignCountries.Count; ++p) {
        for (int k = 0; k < ForeignClubsPerCountry; ++k) AddClub(ForeignCountries[p], 20 - k, 0);
        GameState.ForeignClubCount += ForeignClubsPerCountry;
    }
    AddNationalTeams();
    BuildCompetitionRegistry();
    AddContinentalWinner(29);
    AddContinentalWinner(3);
}

// Calendar, every fixture and every draw of one season start, plus the club world tournament draw.
void BM_SeasonSetup(benchmark::State &state) {
    BuildLargeWorld();
    bool clubWorldDrawn = false;
    for (auto _ : state) {
        SeedRandom(2014);
        StartSeasonCompetitions();
        clubWorldDrawn = PickClubWorldCupClubs();
        benchmark::DoNotOptimize(Fixtures.data());
    }
    if (!clubWorldDrawn || !GameState.WorldCupOn) state.SkipWithError("a draw of the large world failed");
    state.counters["clubs"] = GameState.ClubCount + GameState.ForeignClubCount;
    state.counters["fixtures"] = static_cast<double>(Fixtures.size());
}
BENCHMARK(BM_SeasonSetup)->Unit(benchmark::kMillisecond);
}  // namespace
