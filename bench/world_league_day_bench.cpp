// A league day of the largest world and of a third and two thirds of it, played as the game plays
// a day nobody watches: the computer's line-ups of every club, then country after country one
// section of forty matches (four divisions of ten), each match followed by its ratings and by the
// recovery of both squads. A day whose cost grows with its matches only costs the same per match
// in all three worlds; the whole world's cost per match is printed beside the third's.
//
// BM_HeadlessSections plays the same sections through the headless driver, which picks both
// line-ups of every match itself, without a list of the teams' players kept for the day.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_world.h"
#include "club/team_players.h"
#include "match/ai_lineups.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/player_ratings.h"
#include "match/player_recovery.h"
#include "state/random.h"
#include "state/tables.h"
#include "tables/statistics_index.h"

namespace {
constexpr int Day = 60;
constexpr double PerMatchLimit = 1.3;

// The cost per match (us) of the fastest day of each world, by thirds; 0 until measured.
double perMatchUs[4] = {};

void BuildDayWorld(int thirds) {
    bench::BuildLargeWorld(thirds);
    bench::AddSquadsToEveryTeam();
    GameState.CurrentDay = Day;
    GameState.CurrentKind = 1;
    Calendar[Day].Date = 40400;
}

struct CountrySection {
    int country = 0;
    std::vector<THeadlessFixture> fixtures;
};

// Each division's clubs paired in table order, the four divisions of a country in one section.
std::vector<CountrySection> LeagueDaySections() {
    std::vector<CountrySection> sections;
    for (const TLeague &league : Leagues) {
        CountrySection section{league.Country, {}};
        for (int division = 1; division <= league.DivisionCount; ++division)
            for (int place = 1; place < 20; place += 2)
                section.fixtures.push_back({league.Composition(division, place), league.Composition(division, place + 1)});
        sections.push_back(section);
    }
    return sections;
}

void GiveCompetitions(int country) {
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        jogos &match = RoundMatches[static_cast<std::size_t>(slot)];
        match.Competition = FindCompetition(1, country, Teams[static_cast<std::size_t>(match.HomeTeam)].Division);
    }
}

void RateAndRecover() {
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        MatchReports.emplace_back();
        const auto report = static_cast<int32_t>(MatchReports.size()) - 1;
        RecordStarterRatings(report, slot);
        RecordSubstituteRatings(report, slot);
        RecoverMatchPlayers(slot);
    }
}

void PlayLeagueDay(const std::vector<CountrySection> &sections) {
    TeamPlayersScope dayLists;
    ResetRoundTables();
    SelectAiLineups();
    for (const CountrySection &section : sections) {
        SetUpSectionOfTodaysLineups(section.fixtures);
        GiveCompetitions(section.country);
        PlaySection();
        RateAndRecover();
    }
}

void PlayHeadlessSections(const std::vector<CountrySection> &sections) {
    for (const CountrySection &section : sections) {
        ResetRoundTables();
        SetUpHeadlessSection(section.fixtures);
        GiveCompetitions(section.country);
        PlaySection();
    }
}

template <typename Play>
void RunDays(benchmark::State &state, Play play, double *perMatch) {
    const int thirds = static_cast<int>(state.range(0));
    BuildDayWorld(thirds);
    SetClockReseedEnabled(false);
    InstantSimulation = true;
    const std::vector<CountrySection> sections = LeagueDaySections();
    const std::vector<TPlayer> players = Players;
    const std::vector<TTeam> teams = Teams;
    int matches = 0;
    for (const CountrySection &s : sections) matches += static_cast<int>(s.fixtures.size());
    std::vector<double> seconds;
    uint64_t seed = 2010;
    for (auto _ : state) {
        Players = players;
        Teams = teams;
        PlayerSeasons.clear();
        CompetitionGoals.clear();
        CompetitionGames.clear();
        MatchReports.clear();
        StarterRatings.clear();
        SubstituteRatings.clear();
        InvalidateStatisticsIndex();
        SeedRandom(seed++);
        const auto start = std::chrono::steady_clock::now();
        play(sections);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
        benchmark::DoNotOptimize(StarterRatings.data());
    }
    // The fastest day: other work on the machine only ever adds time, and the three worlds are
    // measured one after the other.
    const double us = *std::min_element(seconds.begin(), seconds.end()) * 1e6 / matches;
    if (perMatch) perMatch[thirds] = us;
    state.counters["matches"] = matches;
    state.counters["players"] = static_cast<double>(Players.size() - 1);
    state.counters["us_per_match"] = us;
    if (perMatch && perMatch[1] > 0) state.counters["per_match_vs_third"] = us / perMatch[1];
    if (perMatch) state.counters["limit_vs_third"] = PerMatchLimit;
}

void BM_WorldLeagueDay(benchmark::State &state) { RunDays(state, PlayLeagueDay, perMatchUs); }
BENCHMARK(BM_WorldLeagueDay)->DenseRange(1, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_HeadlessSections(benchmark::State &state) { RunDays(state, PlayHeadlessSections, nullptr); }
BENCHMARK(BM_HeadlessSections)->DenseRange(1, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
