// The club's histories, the scorers and the logs on the largest world after twenty seasons, each
// screen built and filled offscreen as its command opens it: a club's record, the head-to-head of
// the two clubs that met most, a fixture list, the longest player career, all career scorers, the
// whole transfer log and the log of the club with the most transfers. The first opening of each
// reads its crests from their files and is printed apart. Bound: median 50 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <cstdio>
#include <map>
#include <memory>

#include "largest_game_save.h"
#include "platform/game_form.h"
#include "platform/html_label.h"
#include "platform/screen_registry.h"
#include "state/tables.h"
#include "tables/scorers_view.h"
#include "tables/screens/register_screens.h"
#include "tables/screens/top_scorers_screen.h"

namespace {
// Filled once by ChooseSubjects in main and only read by the benchmarks. The defaults equal the
// fallbacks used when a table is empty: clubs 0 and 1, and player 1.
struct Subjects {
    int BusiestClub = 0, MetA = 0, MetB = 1, LongestCareer = 1, BusiestLogClub = 0;
};
Subjects Chosen;

// Tallies the archived matches, player seasons and transfers in one pass each, then takes the key
// with the highest count from each map. A match or transfer adds one for both of its clubs.
void ChooseSubjects() {
    std::map<int, int> games, careers, logs;
    std::map<std::pair<int, int>, int> meetings;
    for (const TPastResult &r : PastResults) {
        ++games[r.HomeTeam], ++games[r.AwayTeam];
        // The smaller number goes first so that both venues count as one pairing: 7 at home to 3
        // and 3 at home to 7 both land under {3, 7}.
        ++meetings[{std::min(r.HomeTeam, r.AwayTeam), std::max(r.HomeTeam, r.AwayTeam)}];
    }
    for (const TPlayerSeason &s : PlayerSeasons) ++careers[s.Player];
    for (const TTransfer &t : Transfers) ++logs[t.FromTeam], ++logs[t.ToTeam];
    // The strict comparison keeps the first of equal counts, which is the lowest key because
    // std::map iterates in ascending order: {4: 10, 9: 12, 11: 12} gives 9. The fallback comes
    // back only for an empty map.
    const auto best = [](const auto &counts, auto fallback) {
        auto chosen = fallback;
        int most = -1;
        for (const auto &[key, count] : counts)
            if (count > most) most = count, chosen = key;
        return chosen;
    };
    // Both erasures must come before best() runs, or -1 could be chosen as a club and 0 as a
    // player.
    logs.erase(-1);
    careers.erase(0);
    Chosen.BusiestClub = best(games, 0);
    const auto pair = best(meetings, std::pair<int, int>{0, 1});
    Chosen.MetA = pair.first, Chosen.MetB = pair.second;
    Chosen.LongestCareer = best(careers, 1);
    Chosen.BusiestLogClub = best(logs, 0);
    std::printf("busiest club %d (%d games), most met %d-%d (%d), longest career player %d (%d rows), busiest log club %d (%d)\n",
                Chosen.BusiestClub, games[Chosen.BusiestClub], Chosen.MetA, Chosen.MetB, meetings[pair],
                Chosen.LongestCareer, careers[Chosen.LongestCareer], Chosen.BusiestLogClub, logs[Chosen.BusiestLogClub]);
}

// Events are processed before closing so that the pending layout and painting fall within the
// measured opening.
void Open(const ScreenRequest &request) {
    std::unique_ptr<GameForm> form(CreateScreen(request, nullptr));
    form->show();
    QCoreApplication::processEvents();
    // With this attribute off, close() leaves the form's deletion to the unique_ptr.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->close();
}

void Bench(benchmark::State &state, const ScreenRequest &request, const char *what) {
    // The library calls a benchmark function again for each repetition, so this map outlives the
    // call and limits the cold opening to the first. Its key is `what`, so each benchmark needs a
    // name of its own.
    static std::map<std::string, bool> cold;
    if (!cold[what]) {
        const auto start = std::chrono::steady_clock::now();
        Open(request);
        std::printf("%s: first opening with its crests read from their files %.1f ms\n", what,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cold[what] = true;
    }
    for (auto _ : state) Open(request);
}

void BM_ClubRecord(benchmark::State &state) {
    Bench(state, {.Screen = ScreenId::ClubRecord, .Team = Chosen.BusiestClub}, "club record");
}
// MetA is the lower club number, whichever side was at home.
void BM_HeadToHeadOfTheMostMet(benchmark::State &state) {
    Bench(state, {.Screen = ScreenId::HeadToHead, .Team = Chosen.MetA, .OtherTeam = Chosen.MetB}, "head-to-head");
}
void BM_FixtureList(benchmark::State &state) {
    Bench(state, {.Screen = ScreenId::FixtureList, .Team = Chosen.BusiestClub}, "fixture list");
}
void BM_LongestPlayerCareer(benchmark::State &state) {
    Bench(state, {.Screen = ScreenId::PlayerHistory, .Player = Chosen.LongestCareer}, "player history");
}
void BM_WholeTransferLog(benchmark::State &state) {
    Bench(state, {.Screen = ScreenId::TransferLog, .Kind = 1}, "whole transfer log");
}
void BM_BusiestClubsTransferLog(benchmark::State &state) {
    Bench(state, {.Screen = ScreenId::TransferLog, .Team = Chosen.BusiestLogClub, .Kind = 3}, "club transfer log");
}
// The scorers opened, the career list chosen and its show-all link followed.
void BM_AllCareerScorers(benchmark::State &state) {
    for (auto _ : state) {
        // The cast is unchecked and relies on the registry answering TopScorers with a TForm20.
        std::unique_ptr<TForm20> form(static_cast<TForm20 *>(CreateScreen({.Screen = ScreenId::TopScorers}, nullptr)));
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        const int career = form->combo1->count() - 1;
        form->combo1->setCurrentIndex(career);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        emit form->combo1->activated(career);
        emit form->label4->clicked();
        QCoreApplication::processEvents();
    }
    // Counted after the loop, outside the measured time.
    state.counters["scorers"] = static_cast<double>(FillCareerScorers(true).size());
}
// The rows alone, without the grid.
void BM_AllCareerScorersRows(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(FillCareerScorers(true));
}
}  // namespace

// Five fixed iterations per repetition; the reported median is taken over the five repetitions.
#define HISTORY_BENCH(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true)
HISTORY_BENCH(BM_ClubRecord);
HISTORY_BENCH(BM_HeadToHeadOfTheMostMet);
HISTORY_BENCH(BM_FixtureList);
HISTORY_BENCH(BM_LongestPlayerCareer);
HISTORY_BENCH(BM_AllCareerScorers);
HISTORY_BENCH(BM_AllCareerScorersRows);
HISTORY_BENCH(BM_WholeTransferLog);
HISTORY_BENCH(BM_BusiestClubsTransferLog);

int main(int argc, char **argv) {
    // Must precede QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    // CreateScreen finds its screens through these registrations, so they come before any
    // benchmark runs.
    RegisterSeasonTableScreens();
    RegisterHistoryScreens();
    if (!bench::LoadLongGame()) {
        std::fprintf(stderr, "the largest world could not be built or loaded\n");
        return 1;
    }
    std::printf("season %d: %d clubs, %zu players, %zu archived matches, %zu transfers, %zu player seasons\n",
                GameState.Season, GameState.ClubCount, Players.size(), PastResults.size(), Transfers.size(),
                PlayerSeasons.size());
    // Needs the loaded tables, and must finish before the benchmarks read Chosen.
    ChooseSubjects();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
