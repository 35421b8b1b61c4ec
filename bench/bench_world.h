#pragma once
// Worlds the benchmarks play in, built in a few lines.
#include <algorithm>
#include <cstdint>

#include "season/country_lists.h"
#include "state/competition_registry.h"
#include "state/tables.h"

namespace bench {

// A squad of 22 for a club: 3 keepers, 4 full-backs, 5 centre-backs, 6 midfielders and 4 forwards
// of mixed age and strength, fresh and ready to play.
inline void AddSquad(int32_t club) {
    const int32_t groupSizes[] = {3, 4, 5, 6, 4};
    const int32_t firstTraits[] = {0, 6, 7, 4, 9};
    for (int32_t group = 0; group < 5; ++group)
        for (int32_t k = 0; k < groupSizes[group]; ++k) {
            TPlayer p{};
            p.Team = club;
            p.Position = group;
            p.Side = k % 2;
            p.Age = 19 + 2 * k + club % 5;
            p.Strength = 45 + 6 * k + club % 30;
            p.Energy = 100;
            p.Morale = 2;
            p.Characteristic1 = firstTraits[group];
            Players.push_back(p);
        }
}

// Earlier seasons of the same players and coaches in the four statistics tables, `rows` each, every
// row a key of its own, as they stand deep into a long game.
inline void FillStatisticsHistory(int rows, int players, int clubs, int squadSize) {
    PlayerSeasons.resize(static_cast<std::size_t>(rows));
    CompetitionGoals.resize(static_cast<std::size_t>(rows));
    CompetitionGames.resize(static_cast<std::size_t>(rows));
    CoachSeasons.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        PlayerSeasons[at] = {1 + i % players, 1, 0, 0, 5, 0, 1 + i / players, (i % players) / squadSize};
        CompetitionGoals[at] = {1 + i % players, 2, 1000 + i / players, 0};
        CompetitionGames[at] = {1 + i % players, 9, 1000 + i / players, 0};
        CoachSeasons[at] = {i % clubs, 30, 10, 10, 0, 0, (i / clubs) % clubs, 1 + i / clubs};
    }
}

// The largest world a new game can build: thirty chosen countries of four full divisions and some
// clubs beyond them, the foreign clubs of the other listed countries and every national team. A
// world of `thirds` 1 or 2 is that share of it: of the chosen countries, of the foreign countries
// and of the national teams. No squads: AddSquadsToEveryTeam adds them.
constexpr int LargeWorldChosenCountries = 30;
constexpr int LargeWorldClubsPerCountry = 90;
constexpr int LargeWorldForeignClubsPerCountry = 12;
constexpr int LargeWorldNationalTeams = 202;

inline void AddLargeWorldClub(int country, int level, int division) {
    TTeam club{};
    club.Country = country;
    club.Level = level;
    club.Division = division;
    Teams.push_back(club);
}

inline void AddLargeWorldCountry(int country) {
    TLeague league{};
    league.Country = country;
    league.DivisionCount = 4;
    std::fill(league.Composition.begin(), league.Composition.end(), -1);
    for (int k = 0; k < LargeWorldClubsPerCountry; ++k) {
        const int division = k < 80 ? k / 20 + 1 : 0;
        if (division > 0) league.Composition(division, k % 20 + 1) = static_cast<int>(Teams.size());
        AddLargeWorldClub(country, std::max(1, 25 - k / 4), division);
    }
    league.Standings = league.Composition;
    league.ClubCount = LargeWorldClubsPerCountry;
    Leagues.push_back(league);
    GameState.ClubCount += LargeWorldClubsPerCountry;
}

inline void AddLargeWorldNationalTeams(int count) {
    for (int country = 0; country < count; ++country) {
        TNationalTeam nation{};
        nation.Country = country;
        nation.Confederation = country == 131 ? 4 : GetConfederation(country);
        nation.Level = 5 + country % 21;
        nation.Team = static_cast<int>(Teams.size());
        NationalTeams.push_back(nation);
        AddLargeWorldClub(country, nation.Level, 0);
    }
}

inline void BuildLargeWorld(int thirds = 3) {
    ResetGame();
    GameState.LeagueFormat = 2;
    GameState.Season = 5;  // 2014: both club cups, the club world tournament and the world tournament
    GameState.NationalCupsOn = GameState.ContinentalCup1On = GameState.ContinentalCup2On = 1;
    GameState.WorldCupOn = GameState.AmericasNationsCupOn = GameState.EuropeanNationsCupOn = 1;
    const int chosen = LargeWorldChosenCountries * thirds / 3;
    const int foreign = (ForeignCountries.Count - LargeWorldChosenCountries) * thirds / 3;
    for (int p = 1; p <= chosen; ++p) AddLargeWorldCountry(ForeignCountries[p]);
    for (int p = LargeWorldChosenCountries + 1; p <= LargeWorldChosenCountries + foreign; ++p) {
        for (int k = 0; k < LargeWorldForeignClubsPerCountry; ++k) AddLargeWorldClub(ForeignCountries[p], 20 - k, 0);
        GameState.ForeignClubCount += LargeWorldForeignClubsPerCountry;
    }
    AddLargeWorldNationalTeams(LargeWorldNationalTeams * thirds / 3);
    BuildCompetitionRegistry();
}

// A squad of 22 for every team, national teams included (as when their players are called up),
// and a coach and a finance row for every team.
inline void AddSquadsToEveryTeam() {
    Players.assign(1, TPlayer{});
    Coaches.resize(Teams.size());
    Finances.resize(Teams.size());
    for (std::size_t team = 0; team < Teams.size(); ++team) {
        Teams[team].Coach = static_cast<int32_t>(team);
        Teams[team].Morale = 2;
        Coaches[team].Team = static_cast<int32_t>(team);
        AddSquad(static_cast<int32_t>(team));
    }
}

}  // namespace bench
