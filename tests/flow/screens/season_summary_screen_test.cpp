// The end of a season on screen: Continue on the last day's results opens the season summary (the
// rollover runs behind it), which shows the season just ended, and its Continue opens the new
// season's first day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include "flow/day_cycle.h"
#include "flow/results_view.h"
#include "flow/screens/results_screen.h"
#include "flow/screens/season_summary_screen.h"
#include "match/match_day.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/interaction.h"
#include "state/tables.h"
#include "support/match_day_world.h"

namespace {
template <typename Form>
Form *OpenForm() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<Form *>(w); form && form->isVisible()) return form;
    return nullptr;
}

class SeasonSummaryScreenTest : public ScreenTest {};

TEST_F(SeasonSummaryScreenTest, TheLastDaysContinueOpensTheSummaryAndItsContinueTheNewSeason) {
    StartMatchDaySeason(31);
    GameState.CurrentKind = 0;
    // The season's days through the day cycle, up to the last one with play, answered as a headless
    // run answers (a message of the club world draw included).
    const auto screenPort = InstallUserPort(nullptr);
    ScreenRequest next = ContinueAfterDay();
    for (int days = 0; days < CalendarDays; ++days) {
        BuildTodaysComputerLineups();
        PlayMatchDayAtOnce();
        SettleTablesOfTheDay();  // as the results screen opens
        int after = GameState.CurrentDay + 1;
        while (after <= CalendarDays && Calendar[after].Kind <= 0) ++after;
        if (after > CalendarDays) break;
        next = ContinueAfterDay();
    }
    InstallUserPort(screenPort);
    const int season = GameState.Season;

    QPointer<TForm67> results = static_cast<TForm67 *>(CreateScreen({.Screen = ScreenId::Results}, nullptr));
    ASSERT_TRUE(results);
    results->show();
    QTest::mouseClick(results->bt3, Qt::LeftButton);
    QTest::qWait(10);
    TForm26 *summary = OpenForm<TForm26>();
    ASSERT_NE(summary, nullptr) << "the season summary opened";
    EXPECT_EQ(summary->SummarySeason(), season);
    EXPECT_EQ(GameState.Season, season + 1) << "the rollover ran as it opened";
    EXPECT_GT(summary->gridc->RowCount(), 0);
    EXPECT_EQ(summary->gridc->CellText("nxinfo1", 0).isEmpty(), false);
    EXPECT_TRUE(summary->gridi->isVisible());
    EXPECT_TRUE(summary->combopais->isVisible());
    EXPECT_TRUE(summary->grab().save(ScreenshotFolder() + "/season_summary.png"));

    QPointer<TForm26> open = summary;
    QTest::mouseClick(summary->bt3, Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_TRUE(!open || !open->isVisible()) << "the summary closed";
    EXPECT_GT(GameState.CurrentDay, 1) << "the new season's first day";
    // Its screen: the main window of the first coach's turn, or the round screen.
    int firstScreens = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const QString name = w->metaObject()->className();
        if (!w->isVisible() || (name != "TForm13" && name != "TForm46")) continue;
        ++firstScreens;
        w->close();
    }
    EXPECT_EQ(firstScreens, 1) << "the new season's first screen opened";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete results.data();
    delete open.data();
}
}  // namespace
