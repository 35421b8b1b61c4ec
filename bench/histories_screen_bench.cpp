// The history screens on the largest world after twenty seasons, filled offscreen as the player
// asks for them: the world's all-time table and ranking points, the world's coaches with the first
// one's career, a first division's champions. The save of that world is made once by the headless
// season runner and kept in the build folder (build/bench_data). The first filling of each screen
// reads the crests from their files and is printed apart; the timed ones take them from the cache.
// Bound: median 50 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/html_combo_box.h"
#include "platform/nx_grid.h"
#include "largest_game_save.h"
#include "tables/champions_history.h"
#include "tables/screens/champions_screen.h"
#include "tables/screens/club_rankings_screen.h"
#include "tables/screens/coach_rankings_screen.h"

namespace {
double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

int WorldItem() { return static_cast<int>(Leagues.size()); }

// The forms live until main ends, before Qt does; each is made once, on its benchmark's first run.
std::vector<std::unique_ptr<GameForm>> Forms;

template <typename Form>
Form &ColdForm(const char *what) {
    const auto start = std::chrono::steady_clock::now();
    auto form = std::make_unique<Form>();
    form->show();
    QCoreApplication::processEvents();
    std::printf("%s: opened with its crests read from their files in %.1f ms\n", what, Milliseconds(start));
    Forms.push_back(std::move(form));
    return static_cast<Form &>(*Forms.back());
}

// Each round: the chooser goes to the world (timed) and back to the first country (not timed).
template <typename Form>
void ChooseTheWorld(benchmark::State &state, Form &form, int rows) {
    for (auto _ : state) {
        form.combopais->setCurrentIndex(WorldItem());
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.combopais->setCurrentIndex(0);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_WorldAllTimeTable(benchmark::State &state) {
    static TForm71 &form = ColdForm<TForm71>("club rankings");
    form.ShowAllTimeView();
    ChooseTheWorld(state, form, GameState.ClubCount);
}

void BM_WorldRankingPoints(benchmark::State &state) {
    static TForm71 &form = ColdForm<TForm71>("club rankings");
    form.ShowRankingPointsView();
    ChooseTheWorld(state, form, GameState.ClubCount);
}

struct CoachesForm : TForm47 {
    CoachesForm() : TForm47(-1) {}
};

void BM_WorldCoachListWithFirstCareer(benchmark::State &state) {
    static CoachesForm &form = ColdForm<CoachesForm>("coaches ranking");
    ChooseTheWorld(state, form, static_cast<int>(Coaches.size()));
}

void BM_FirstDivisionChampions(benchmark::State &state) {
    static TForm29 &form = ColdForm<TForm29>("champions history");
    const int league = std::max(0, form.combopais->currentIndex());
    for (auto _ : state) {
        form.ShowEntry({0, 1, league, 1});
        QCoreApplication::processEvents();
    }
    state.counters["seasons"] = static_cast<double>(ShowChampions(ChampionsCompetition({0, 1, league, 1}, league)).size());
}
}  // namespace

BENCHMARK(BM_WorldAllTimeTable)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WorldRankingPoints)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WorldCoachListWithFirstCareer)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstDivisionChampions)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    if (!bench::LoadLongGame()) {
        std::fprintf(stderr, "the largest world could not be built or loaded\n");
        return 1;
    }
    std::printf("%d clubs, %zu coaches, %zu placings, %zu coach seasons after season %d\n", GameState.ClubCount,
                Coaches.size(), Placings.size(), CoachSeasons.size(), GameState.Season);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms.clear();
    return 0;
}
