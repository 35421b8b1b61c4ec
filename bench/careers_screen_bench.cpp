// The two career screens that read the whole largest world: the call-up's search without a filter
// (every player of the world looked at, the country's club players listed) and the friendly
// planner's opening (every club of the world sorted by name into its opponent list, the free days
// read off the calendar). Bound: median 30 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <memory>

#include "bench_world.h"
#include "club/national_teams.h"
#include "club/screens/friendly_planner_screen.h"
#include "flow/language_choice.h"
#include "state/fixed_tables.h"
#include "state/money.h"
#include "state/paths.h"

namespace {
// The largest world with squads: club players take their club's country, so that each national
// team has the players of its own country's clubs to call up; a calendar of friendly days.
int32_t BuildCallUpWorld() {
    bench::BuildLargeWorld();
    bench::AddSquadsToEveryTeam();
    for (std::size_t p = 1; p < Players.size(); ++p) {
        TPlayer &player = Players[p];
        player.Nationality = Teams[static_cast<std::size_t>(player.Team)].Country;
        player.MarketValue = UnitsToCurrency(50'000 + 1'000 * static_cast<int64_t>(p % 400));
        player.Name.assign("Jogador");
    }
    for (int d = 1; d <= CalendarDays; ++d) {
        Calendar[d].Date = 40'000 + d;
        Calendar[d].Kind = d % 4 == 0 ? 1 : 0;
    }
    GameState.CurrentDay = 1;
    // The national team of the first chosen country.
    const int32_t country = Teams[0].Country;
    for (const TNationalTeam &nation : NationalTeams)
        if (nation.Country == country) return nation.Team;
    return -1;
}

void BM_CallUpSearchWithoutFilter(benchmark::State &state) {
    const int32_t team = BuildCallUpWorld();
    std::size_t found = 0;
    for (auto _ : state) {
        found = SearchCallUpCandidates(team, {}).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["players"] = static_cast<double>(Players.size());
    state.counters["listed"] = static_cast<double>(found);
}

void BM_FriendlyPlannerOpening(benchmark::State &state) {
    SetDataRoot(QUORVANEL_GAME_DIR);
    InitFixedTables();
    LoadAndApplyLanguage(97);
    BuildCallUpWorld();
    for (auto _ : state) {
        TForm81 planner({.Screen = ScreenId::Friendlies, .Team = 0});
        benchmark::DoNotOptimize(&planner);
    }
    state.counters["clubs"] = GameState.ClubCount + GameState.ForeignClubCount;
}
}  // namespace

BENCHMARK(BM_CallUpSearchWithoutFilter)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FriendlyPlannerOpening)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
