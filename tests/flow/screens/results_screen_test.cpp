// The results screen after a league, a cup and a continental day played by the match day: the grid
// lists the section's matches under its header rows, the first match's details are shown, and
// Continue (a click, or Enter) ends the day and closes the screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include "flow/screens/results_screen.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/tables.h"
#include "support/match_day_world.h"

namespace {
int FirstDayOfKind(int kind) {
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == kind) return day;
    return -1;
}

struct DayCase {
    const char *Name;
    int Kind;
    bool PressEnter;
};

class ResultsScreenTest : public ScreenTest {};

TEST_F(ResultsScreenTest, ShowsTheDayAndContinues) {
    const DayCase cases[] = {{"league", 1, false}, {"cup", 2, true}, {"continental", 4, false}};
    for (const DayCase &c : cases) {
        SCOPED_TRACE(c.Name);
        StartMatchDaySeason(21);
        const int day = FirstDayOfKind(c.Kind);
        ASSERT_GT(day, 0);
        PlaySeasonDay(day);
        ASSERT_EQ(GameState.CurrentDay, day);

        QPointer<TForm67> form = static_cast<TForm67 *>(CreateScreen({.Screen = ScreenId::Results}, nullptr));
        ASSERT_TRUE(form);
        form->show();
        QTest::qWait(10);
        ASSERT_GT(form->grid1->RowCount(), 0);
        const int matches = [&] {
            int n = 0;
            for (int r = 0; r < form->grid1->RowCount(); ++r) n += form->grid1->CellInt("NxNumberColumn1", r) >= 0;
            return n;
        }();
        EXPECT_GT(matches, 0);
        // A header row stands before the first match on league and group days.
        if (c.Kind != 2) {
            EXPECT_EQ(form->grid1->CellInt("NxNumberColumn1", 0), -1);
            EXPECT_EQ(form->grid1->SelectedRow(), 1);
        }
        // Every header row has a match after it: none is left past the rows that exist.
        const int last = form->grid1->RowCount() - 1;
        EXPECT_GE(form->grid1->CellInt("NxNumberColumn1", last), 0);
        EXPECT_TRUE(form->Label5->text().contains(" x "));
        EXPECT_FALSE(form->escalacao1->Html().isEmpty());
        EXPECT_FALSE(form->lcamp->text().isEmpty());
        EXPECT_EQ(form->bt2->isVisible(), c.Kind != 2);
        if (c.Kind == 4) {
            EXPECT_EQ(form->Section(), 1);
            EXPECT_TRUE(form->combolib->isVisible());
            EXPECT_EQ(form->combolib->count(), 2);
        }
        EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/results_" + c.Name + ".png"));

        // Choosing another row shows that match.
        for (int r = 0; r < form->grid1->RowCount(); ++r)
            if (r != form->grid1->SelectedRow() && form->grid1->CellInt("NxNumberColumn1", r) >= 0) {
                const QString before = form->Label30->text() + form->Label31->text();
                form->grid1->SelectRow(r);
                EXPECT_NE(form->Label30->text() + form->Label31->text(), before);
                break;
            }

        if (c.PressEnter) {
            // Enter where the player's focus is, in the grid.
            form->activateWindow();
            form->grid1->setFocus();
            QTest::keyClick(form->grid1, Qt::Key_Return);
        }
        else
            QTest::mouseClick(form->bt3, Qt::LeftButton);
        QTest::qWait(10);
        EXPECT_GT(GameState.CurrentDay, day) << "the calendar moved on";
        EXPECT_TRUE(!form || !form->isVisible()) << "the results screen closed";
        delete form.data();
    }
}
}  // namespace
