// The in-match screen during a match whose clock the test drives: a coach brings a substitute on and
// moves a starter by dragging shirts, the computer's side takes no change, and closing the screen
// gives the clock back so the match plays on.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "match/match_tick.h"
#include "match/position_codes.h"
#include "match/screens/in_match_screen.h"
#include "match/zone_strengths.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/mouse_drag.h"
#include "platform/pitch_panel.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/lineup_world.h"
#include "support/match_consistency.h"

namespace {
// Club 0 (human, home) in formation 4: slot 4 holds midfielder 14, slot 3 midfielder 13; bench
// place 2 (shirt 13) is full-back 6.
class InMatchScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildLineupMatch();
        SeedRandom(5);
    }
    // The round screen's clock, driven by the test: it ticks only while no screen holds it.
    void Tick(int32_t upTo) {
        while (clockRunning && tick < upTo) {
            ++tick;
            if (tick <= 182 || RoundMatches[1].LastTick >= tick) PlayMatchTick(1);
        }
    }
    void Open(bool halfTime = false) {
        clockRunning = false;  // the round screen stops its clock before it opens the screen
        ScreenRequest request{.Screen = ScreenId::InMatch, .Side = HomeSide, .Slot = 1, .HalfTimeBreak = halfTime};
        request.ShowMatchEvent = [this](int32_t event) { shown.push_back(event); };
        request.GiveClockBack = [this] { clockRunning = true; };
        form.reset(qobject_cast<TForm88 *>(CreateScreen(request, nullptr)));
        ASSERT_TRUE(form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    QWidget *Shirt(int n) const { return form->Panel1->Controls(n).Shirt; }
    TLineup &Home() { return Lineups.at(static_cast<std::size_t>(RoundMatches[1].HomeLineup)); }
    TLineup &Away() { return Lineups.at(static_cast<std::size_t>(RoundMatches[1].AwayLineup)); }

    std::unique_ptr<TForm88> form;
    std::vector<int32_t> shown;
    bool clockRunning = true;
    int32_t tick = 0;
};
}  // namespace

TEST_F(InMatchScreenTest, ACoachBringsASubstituteOnAndMovesAStarterWhileTheClockWaits) {
    Tick(68);
    Open();
    ASSERT_TRUE(Shirt(13)->isVisible());
    DragWithMouse(Shirt(13), Shirt(4));
    Tick(80);
    EXPECT_EQ(tick, 68) << "no tick while the screen is open";
    EXPECT_EQ(Home().Players[4], 6);
    EXPECT_EQ(Home().Bench[2], -1);
    EXPECT_EQ(RoundMatches[1].HomeSubsLeft, 2);
    EXPECT_FALSE(Shirt(13)->isVisible());
    EXPECT_NE(form->Panel1->Controls(4).Name->Html().indexOf("P6"), -1);
    ASSERT_EQ(shown.size(), 1u) << "the round screen shows the substitution in its row";
    EXPECT_EQ(DayEvents.at(static_cast<std::size_t>(shown[0])).Kind, EventSubstitution);
    EXPECT_NE(form->events->Html().indexOf("(P14) P6 34'"), -1);

    // A starter dragged to another square of the pitch.
    const std::string before = FormationText(Home());
    const TPitchPoint square = PositionPoints[20];
    DragWithMouse(Shirt(3), Shirt(3)->rect().center(), form->Panel1, QPoint(square.X + 10, square.Y + 10));
    EXPECT_EQ(Home().Positions[3], 20);
    EXPECT_NE(FormationText(Home()), before);
    EXPECT_NE(form->info1->Html().indexOf(QString::fromStdString(FormationText(Home()))), -1);
    EXPECT_TRUE(form->grab().toImage().save(ScreenshotFolder() + "/in_match.png"));

    // The computer's side is shown on a click of its header and takes no drop.
    QTest::mouseClick(form->bck2, Qt::LeftButton);
    EXPECT_EQ(form->ShownSide(), AwaySide);
    const TLineup away = Away();
    DragWithMouse(Shirt(13), Shirt(4));
    EXPECT_EQ(Away().Players[4], away.Players[4]);
    EXPECT_EQ(Away().Bench[2], away.Bench[2]);
    EXPECT_TRUE(form->lb_tat1->isVisible());
    EXPECT_FALSE(form->comboej->isVisible());

    QTest::mouseClick(form->bt_irprojogo, Qt::LeftButton);
    EXPECT_TRUE(clockRunning) << "closing gives the clock back";
    Tick(190);
    EXPECT_EQ(tick, 190);
    EXPECT_EQ(MatchInconsistencies(1), std::vector<std::string>{});
}

TEST_F(InMatchScreenTest, TheFourthChangeIsRefusedAndTheHalfTimeBreakKeepsTheClock) {
    Tick(92);
    RoundMatches[1].HomeSubsLeft = 0;
    Open(true);
    EXPECT_FALSE(form->lb_tempo2->isVisible());
    DialogScript script;
    script.Then([](QDialog &box) {
        box.show();
        box.close();
        return int(QDialog::Accepted);
    });
    DragWithMouse(Shirt(4), Shirt(14));
    EXPECT_EQ(script.seen, QStringList({"TForm33"}));
    EXPECT_EQ(Home().Players[4], 14);
    EXPECT_TRUE(shown.empty());
    // The statistics box opens on its label and closes on a click.
    QTest::mouseClick(form->label7, Qt::LeftButton);
    EXPECT_TRUE(form->dlg_st->isVisible());
    EXPECT_NE(form->statistics->Html().indexOf("%"), -1);
    QTest::mouseClick(form->dlg_st, Qt::LeftButton);
    EXPECT_FALSE(form->dlg_st->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(clockRunning) << "the round screen restarts the clock after the break itself";
}
