// One clock tick of the round screen on a league day of 40 matches (four divisions of 20 in one
// country, a human club among them, so the section runs on the clock): every match plays its
// half-minute, the rows that got an event, the minute and the gauge are redrawn (offscreen).
// Bound: median 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "flow/language_choice.h"
#include "flow/new_game_start.h"
#include "match/match_day.h"
#include "match/referee_draw.h"
#include "match/screens/round_screen.h"
#include "platform/game_timers.h"
#include "state/fixed_tables.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// The offered country with the most club files, alone, its first club coached by a human.
bool StartFortyMatchLeague() {
    const std::vector<OfferedCountry> offered = ScanClubFiles().Offered;
    if (offered.empty()) return false;
    const auto largest = std::max_element(offered.begin(), offered.end(), [](const auto &a, const auto &b) {
        return a.ValidClubs < b.ValidClubs;
    });
    NewGameSettings settings;
    settings.Countries = {largest->Country};
    settings.LeagueFormat = TwentyClubDivisions;
    settings.NationalCups = settings.ContinentalCup1 = settings.ContinentalCup2 = false;
    settings.WorldCup = settings.EuropeanNationsCup = settings.AmericasNationsCup = false;
    settings.Coaches.push_back({0, u"Coach", ""});
    SeedRandom(12);
    if (!StartNewGameWithSettingsFile(settings).Built) return false;
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == 1) {
            GameState.CurrentDay = day;
            GameState.CurrentKind = 1;
            DrawReferees();
            return true;
        }
    return false;
}

void BM_RoundScreenTick(benchmark::State &state) {
    SetDataRoot(QUORVANEL_GAME_DIR);
    InitFixedTables();
    LoadAndApplyLanguage(97);
    if (!StartFortyMatchLeague()) {
        state.SkipWithError("no league day of the generated world");
        return;
    }
    TestClock clock;
    std::unique_ptr<TForm46> screen;
    int matches = 0;
    for (auto _ : state) {
        // A section's last tick hands over to the bookkeeping: a fresh day is opened before it.
        if (!screen || screen->Day().TickCounter() >= 188) {
            state.PauseTiming();
            screen.reset();
            BuildTodaysComputerLineups();
            screen = std::make_unique<TForm46>();
            screen->show();
            QCoreApplication::processEvents();
            matches = screen->Day().Section().MatchCount;
            state.ResumeTiming();
        }
        clock.Advance(screen->ClockInterval());
        QCoreApplication::processEvents();  // the repaint of what the tick changed
    }
    state.counters["matches"] = matches;
}
}  // namespace

BENCHMARK(BM_RoundScreenTick)->Unit(benchmark::kMicrosecond)->Iterations(400)->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
