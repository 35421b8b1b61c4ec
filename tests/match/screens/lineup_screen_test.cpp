// The line-up screen as a coach uses it: players dragged from the squad list onto the pitch and the
// bench, shirts dragged to other squares and shirts, a formation picked, Play pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <memory>

#include "match/lineup_sheet.h"
#include "match/position_codes.h"
#include "match/saved_lineup.h"
#include "match/screens/lineup_screen.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/mouse_drag.h"
#include "platform/pitch_panel.h"
#include "platform/nx_grid.h"
#include "platform/screen_cursors.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/settings_file.h"
#include "state/tables.h"
#include "support/lineup_world.h"

namespace {
// Drives the real screen with simulated mouse drags and reads the outcome back from its sheet, its
// widgets and the global tables. SetUp builds the world, a test changes what it needs in it and
// then calls Open, and the drag helpers work on the form that Open created. DragRow starts from
// the squad list and DragShirt from the pitch panel, while On and RowState look past the widgets
// into the sheet. Shirts count from 1: the starters run up to LastStarterShirt and the bench
// follows.
class LineupScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildLineupWorld();
    }
    void Open() {
        // The cast gives null for any other class, so the assertion fails before show() is
        // reached. A fatal assertion leaves only Open, not the test that called it.
        form.reset(qobject_cast<TForm87 *>(CreateScreen({.Screen = ScreenId::Lineup, .Team = HumanClub}, nullptr)));
        ASSERT_TRUE(form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // The row of a player, scrolled into view.
    QRect RowRect(int32_t player) {
        NxGrid *grid = form->gridview1;
        for (int r = 0; r < grid->RowCount(); ++r) {
            if (grid->CellInt("id", r) != player) continue;
            const QModelIndex cell = grid->model()->index(r, grid->ColumnIndex("nome"));
            // Scrolling comes first because visualRect answers in viewport coordinates, which
            // change with the scroll position.
            grid->scrollTo(cell);
            return grid->visualRect(cell);
        }
        // A fatal assertion needs a function that returns void, so a missing player is recorded
        // here and an empty rectangle goes back.
        ADD_FAILURE() << "player " << player << " is not listed";
        return {};
    }
    // Drags a player's row of the squad list onto a shirt.
    void DragRow(int32_t player, int shirt, const std::function<void()> &midway = {}) {
        QWidget *target = form->Panel1->Controls(shirt).Shirt;
        DragWithMouse(form->gridview1->viewport(), RowRect(player).center(), target, target->rect().center(), midway);
    }
    void DragShirt(int from, int to) {
        DragWithMouse(form->Panel1->Controls(from).Shirt, form->Panel1->Controls(to).Shirt);
    }
    int32_t On(int shirt) const { return form->Sheet().Slots[shirt].Player; }
    int32_t RowState(int32_t player) const { return FindSquadRow(form->Sheet(), player)->State; }

    std::unique_ptr<TForm87> form;
};
}  // namespace

TEST_F(LineupScreenTest, ACoachDragsHisSideOntoThePitchPicksAFormationAndPlays) {
    Open();
    // The eleven of the opening 4-4-2 and two substitutes, each row dragged onto its shirt.
    const int32_t eleven[] = {1, 19, 20, 13, 14, 16, 17, 4, 6, 8, 9};
    // Shirts count from 1 and the array from 0: shirt 3 takes eleven[2], player 20.
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) DragRow(eleven[shirt - 1], shirt);
    DragRow(2, 12);
    DragRow(21, 13);
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) EXPECT_EQ(On(shirt), eleven[shirt - 1]) << shirt;
    EXPECT_EQ(On(12), 2);
    EXPECT_EQ(RowState(21), RowSubstitute);
    EXPECT_NE(form->Panel1->Controls(2).Name->Html().indexOf("P19"), -1) << "his name under the shirt";
    EXPECT_EQ(form->Panel1->Controls(2).Number->text(), "19");
    // A bench shirt dropped on a starter's: they change places.
    DragShirt(13, 3);
    // Shirt 3 held player 20 and shirt 13 player 21, so the swap leaves 21 on the pitch and 20 on
    // the bench.
    EXPECT_EQ(On(3), 21);
    EXPECT_EQ(On(13), 20);
    // An outfield shirt dragged onto an empty square of the pitch stands there.
    QWidget *shirt4 = form->Panel1->Controls(4).Shirt;
    const TPitchPoint square = PositionPoints[12];
    DragWithMouse(shirt4, shirt4->rect().center(), form->Panel1, QPoint(square.X + 20, square.Y + 20), [&] {
        EXPECT_TRUE(form->Panel1->Overlay()->isVisible()) << "the squares show while an outfield shirt is dragged";
    });
    EXPECT_FALSE(form->Panel1->Overlay()->isVisible());
    EXPECT_EQ(form->Sheet().Slots[4].Position, 12);
    // The drop was 20 pixels inside the square, yet the shirt stands at the square's own point: it
    // snaps there instead of staying under the mouse.
    EXPECT_EQ(shirt4->pos(), QPoint(square.X, square.Y));
    EXPECT_EQ(form->gridview1->CellInt("status", 0), 1) << "the keeper's row shows starter shirt 1";

    // A formation picked: the screen fills all eighteen shirts itself.
    ChooseInCombo(form->combtat, 5);
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) EXPECT_GT(On(shirt), 0) << shirt;
    // Choice 5 of the combo goes with entry 6 of FormationSlots, one higher, and that entry is
    // indexed by shirt.
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt)
        EXPECT_EQ(form->Sheet().Slots[shirt].Position, FormationSlots[6][shirt]);
    const QImage full = form->grab().toImage();
    EXPECT_TRUE(full.save(ScreenshotFolder() + "/lineup_full.png"));

    // Copied before Play, so the line-up checked below is compared with what stood at the click.
    const LineupSheet played = form->Sheet();
    QTest::mouseClick(form->bt_jogar, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->HandOver().Screen, ScreenId::RoundScreen) << "the only coach: the round starts";
    // The round screen opened on the day; closed here, so that its clock runs in no later test.
    int roundScreens = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("TForm46") && window->isVisible()) {
            ++roundScreens;
            window->close();
        }
    EXPECT_EQ(roundScreens, 1);
    // No event loop runs here to deliver deleteLater requests, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const TLineup &today = Lineups.at(static_cast<std::size_t>(Club(HumanClub).LineupIndex));
    EXPECT_EQ(today.Players[GoalkeeperSlot], played.Slots[1].Player);
    // Shirt 1 goes to GoalkeeperSlot and the other starters move down by one: shirt 2 stands in
    // Players[1].
    for (int shirt = 2; shirt <= LastStarterShirt; ++shirt) EXPECT_EQ(today.Players[shirt - 1], played.Slots[shirt].Player);
    EXPECT_GE(Club(1).LineupIndex, 0) << "the computer's side was picked";
    EXPECT_TRUE(FindSavedLineup(HumanClub)) << "the formation's choice stored the line-up";
}

TEST_F(LineupScreenTest, TheMiddleOfADragShowsItsCursor) {
    Open();
    // The formation fills the shirts, so the drop below lands on a bench shirt already taken and
    // the later drags have shirts to pick up.
    ChooseInCombo(form->combtat, 3);
    QWidget *viewport = form->gridview1->viewport();
    QWidget *target = form->Panel1->Controls(15).Shirt;
    const int32_t player = form->gridview1->CellInt("id", 5);
    DragWithMouse(viewport, RowRect(player).center(), target, target->rect().center(), [&] {
        // Qt sets this attribute when a widget gets a cursor of its own and clears it on
        // unsetCursor, so it tells whether the drag cursor is in force.
        EXPECT_TRUE(viewport->testAttribute(Qt::WA_SetCursor));
        EXPECT_TRUE(ScreenCursors::HasPicture(1));
        const QPoint at = target->mapTo(form.get(), target->rect().center());
        const QImage shot = GrabWithCursor(form.get(), viewport->cursor(), at);
        EXPECT_TRUE(shot.save(ScreenshotFolder() + "/lineup_dragging.png"));
    });
    EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor)) << "the cursor is given back at the drop";
    EXPECT_EQ(On(15), player);
    // A shirt takes its own cursor while it is dragged: the keeper's 2, a substitute's 3.
    for (auto [shirt, cursor] : {std::pair{1, 2}, std::pair{14, 3}, std::pair{5, 1}}) {
        QWidget *part = form->Panel1->Controls(shirt).Shirt;
        DragWithMouse(part, part->rect().center(), form->Panel1, QPoint(440, 590), [&] {
            // Equal cache keys mean that the two pixmaps share the same image, so no pixels need
            // comparing.
            EXPECT_EQ(part->cursor().pixmap().cacheKey(), ScreenCursors::Cursor(cursor).pixmap().cacheKey()) << shirt;
        });
    }
}

TEST_F(LineupScreenTest, AnUnavailablePlayerCannotBeDraggedOnAndPlayWantsElevenStarters) {
    PlayerAt(19).InjuredUntil = WorldDate + 4;
    Open();
    DragRow(19, 2);
    EXPECT_EQ(On(2), -1);
    EXPECT_EQ(RowState(19), RowUnavailable);
    DragRow(20, 2);
    DialogScript script;
    // The answer is queued before the click, because the message box opens and closes inside it.
    script.Then([](QDialog &box) {
        box.show();
        box.close();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(form->bt_jogar, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList({"TForm33"}));
    EXPECT_TRUE(form->isVisible()) << "the screen stays open";
    EXPECT_TRUE(Lineups.empty());
    EXPECT_EQ(form->HandOver().Screen, ScreenId::None);
}

TEST_F(LineupScreenTest, TheOptionsAndTheTeamsChoicesAreWrittenAtOnce) {
    Open();
    QTest::mouseClick(form->ckescalacao, Qt::LeftButton);
    EXPECT_EQ(GameState.KeepLineup, 1);
    EXPECT_EQ(ReadSetting("opcoes", "opescalacao"), "1");
    ChooseInCombo(form->comboej, 2);
    ChooseInCombo(form->combomarc, 1);
    ChooseInCombo(form->combo_cataq, 1);
    EXPECT_EQ(Club(HumanClub).PlayStyle, 2);
    EXPECT_EQ(Club(HumanClub).Marking, 1);
    EXPECT_EQ(Club(HumanClub).CounterAttack, 1);
    ChooseInCombo(form->combo2, 4);
    ChooseInCombo(form->combo1, 7);
    // The choice in the combo is a row number of the grid: choice 4 stores the id found in row 4.
    EXPECT_EQ(Club(HumanClub).SetPieceTaker, form->gridview1->CellInt("id", 4));
    EXPECT_EQ(Club(HumanClub).DesignatedPlayer, form->gridview1->CellInt("id", 7));
    // Back with the option on keeps what was placed for the next match.
    DragRow(1, 1);
    QTest::mouseClick(form->bt_voltar, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    ASSERT_TRUE(FindSavedLineup(HumanClub));
    // The saved line-up is read by shirt number, so shirt 1 is at Players[1] and not at
    // GoalkeeperSlot as in the match line-up.
    EXPECT_EQ(FindSavedLineup(HumanClub)->Players[1], 1);
    // Destroying the first form makes sure that the second can only know player 1 from what was
    // stored.
    form.reset();
    Open();
    EXPECT_EQ(On(1), 1) << "opened again with the option on";
    EXPECT_TRUE(form->ckescalacao->isChecked());
}
