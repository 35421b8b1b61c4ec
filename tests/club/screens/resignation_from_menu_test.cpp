// A coach resigns from the main window's game menu as a player does: the menu opened from the
// picture bar, its resignation item clicked, yes in the question, Enter on the dismissal notice;
// the other coach's turn follows in the same window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <memory>

#include "club/screens/main_window.h"
#include "club/screens/main_window_world.h"
#include "club/screens/register_career_prompts.h"
#include "match/screens/round_screen.h"
#include "platform/game_timers.h"
#include "platform/gradient_button.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "state/tables.h"

using namespace main_window_world;

namespace {
class ResignationFromMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CopyCountry(root.Path(), CoachesCountry);
        StartTwoCoachGame();
        GoToFirstLeagueDay();
        previous_ = InstallCareerPort(std::make_shared<QtCareerPrompts>());
    }
    void TearDown() override {
        for (TForm13 *w : VisibleForms<TForm13>()) w->close();
        for (TForm46 *w : VisibleForms<TForm46>()) w->close();
        DeleteClosedScreens();
        InstallCareerPort(previous_);
        ScreenTest::TearDown();
    }

    QWidget owner;
    TestClock clock;

private:
    std::shared_ptr<CareerPrompts> previous_;
};

TEST_F(ResignationFromMenuTest, YesThenEnterAndTheNextCoachHasHisTurn) {
    const int32_t first = GameState.HumanTeams[1], second = GameState.HumanTeams[2];
    OpenScreen({.Screen = ScreenId::MainWindow}, &owner);
    ASSERT_EQ(VisibleForms<TForm13>().size(), 1u);
    QPointer<TForm13> window = VisibleForms<TForm13>().front();
    clock.Advance(500);  // the first coach's events
    ASSERT_EQ(GameState.CurrentClub, first);
    DialogScript script;
    script.Then([](QDialog &question) {
        question.show();
        QTest::mouseClick(question.findChild<GradientButton *>("XiButton2"), Qt::LeftButton);
        return question.result();
    });
    script.Then([](QDialog &notice) {
        notice.show();
        QTest::keyClick(&notice, Qt::Key_Return);
        return notice.result();
    });
    // The game menu from the bar's picture, then its resignation item.
    QLabel *bar = window->nova_barra;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(147, 63));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(147, 63));
    ASSERT_TRUE(window->Popupmenu2->isVisible());
    QTest::mouseClick(window->Popupmenu2, Qt::LeftButton, {},
                      window->Popupmenu2->actionGeometry(window->sedemitir1).center());
    EXPECT_EQ(script.seen, QStringList({"TForm65", "TForm31"}));
    EXPECT_EQ(Teams[first].Human, 0) << "the first coach left his club";
    ASSERT_TRUE(window);
    EXPECT_EQ(GameState.CurrentClub, second) << "the other coach's turn";
}
}  // namespace
