// A whole league day of the largest world, played at once as the round
// screen plays the countries nobody watches: the computer's line-ups, the set-up of every section
// with its crowds, every tick, the bookkeeping with recovery, ratings and the archive, the players'
// development and the counters. Bound: 100 ms for the whole world. The same day on a third and two
// thirds of the countries: the cost of a match must not grow with the world (at most 1.3 times that
// of the third).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <algorithm>
#include <vector>

#include "bench_world.h"
#include "match/engine_state.h"
#include "match/match_day.h"
#include "match/referee_draw.h"
#include "state/fixed_tables.h"
#include "season/season_competitions.h"
#include "state/random.h"
#include "state/tables.h"
#include "tables/statistics_index.h"

namespace {
constexpr int LeagueKind = 1;

// The tables a match day writes, kept to put the world back before every run.
struct DayTables {
    std::vector<TPlayer> players = Players;
    std::vector<TTeam> teams = Teams;
    std::vector<TCoach> coaches = Coaches;
    std::vector<TFinance> finances = Finances;
    std::vector<TFixture> fixtures = Fixtures;
    std::vector<TPastResult> pastResults = PastResults;
    std::vector<TMatchReport> reports = MatchReports;
    std::vector<TMatchEvent> events = ArchivedEvents;
    std::vector<TStarterRating> starters = StarterRatings;
    std::vector<TSubstituteRating> substitutes = SubstituteRatings;
    std::vector<TPlayerSeason> seasons = PlayerSeasons;
    std::vector<TCompetitionCount> goals = CompetitionGoals;
    std::vector<TCompetitionCount> games = CompetitionGames;
    std::vector<TCoachSeason> coachSeasons = CoachSeasons;
    std::vector<TMail> mails = Mails;
    TGameState state = GameState;

    void Restore() const {
        Players = players;
        Teams = teams;
        Coaches = coaches;
        Finances = finances;
        Fixtures = fixtures;
        PastResults = pastResults;
        MatchReports = reports;
        ArchivedEvents = events;
        StarterRatings = starters;
        SubstituteRatings = substitutes;
        PlayerSeasons = seasons;
        CompetitionGoals = goals;
        CompetitionGames = games;
        CoachSeasons = coachSeasons;
        Mails = mails;
        GameState = state;
        InvalidateStatisticsIndex();
    }
};

// The largest world (or a third, two thirds of it) with its season's calendar and fixtures, on its
// first league day.
bool BuildWorldOnItsFirstLeagueDay(int thirds) {
    bench::BuildLargeWorld(thirds);
    bench::AddSquadsToEveryTeam();
    InitFixedTables();
    SeedRandom(2010);
    StartSeasonCompetitions();
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == LeagueKind) {
            GameState.CurrentDay = day;
            GameState.CurrentKind = LeagueKind;
            GameState.LeagueRound = GameState.LeagueTurn = 1;
            DrawReferees();
            return true;
        }
    return false;
}

int LeagueMatchesToday() {
    int matches = 0;
    for (const TFixture &f : Fixtures) matches += f.Kind == LeagueKind && f.Date == Calendar[GameState.CurrentDay].Date;
    return matches;
}

std::array<double, 4> microsecondsPerMatch{};

void BM_LeagueDayOfTheWorld(benchmark::State &state) {
    const int thirds = static_cast<int>(state.range(0));
    if (!BuildWorldOnItsFirstLeagueDay(thirds)) {
        state.SkipWithError("the world was not built");
        return;
    }
    SetClockReseedEnabled(false);
    const int matches = LeagueMatchesToday();
    const DayTables before;
    uint64_t seed = 1;
    std::vector<double> seconds;
    for (auto _ : state) {
        before.Restore();
        SeedRandom(seed++);
        const auto start = std::chrono::steady_clock::now();
        BuildTodaysComputerLineups();
        PlayMatchDayAtOnce();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
        benchmark::DoNotOptimize(MatchReports.data());
    }
    // The fastest day: other work on the machine only ever adds time, and the three worlds are
    // measured one after the other.
    const double fastest = *std::min_element(seconds.begin(), seconds.end());
    const double perMatch = 1e6 * fastest / matches;
    microsecondsPerMatch[static_cast<std::size_t>(thirds)] = perMatch;
    state.counters["matches"] = matches;
    state.counters["players"] = static_cast<double>(Players.size() - 1);
    state.counters["us_per_match"] = perMatch;
    state.counters["fastest_ms"] = 1e3 * fastest;
    if (thirds == 3) {
        state.counters["limit_ms"] = 100;
        if (microsecondsPerMatch[1] > 0) state.counters["per_match_vs_third"] = perMatch / microsecondsPerMatch[1];
        state.counters["limit_ratio"] = 1.3;
    }
}
// A third, two thirds and the whole of the world.
BENCHMARK(BM_LeagueDayOfTheWorld)->DenseRange(1, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
