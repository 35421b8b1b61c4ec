/*
 * Drives the load screen with simulated clicks and key presses, and checks its grid, its preview
 * labels and what becomes of the running game. Picking a row fills the preview and sets the
 * selected name, on which the delete and load buttons then act. A DialogScript answers the message
 * boxes and notes their texts in "seen", so it must exist before the click that opens a box, and
 * an empty list means that none appeared.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "flow/screens/load_screen.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/screen_test_support.h"
#include "support/saved_games.h"

namespace {
// Gives each test two sound saves and "damaged.s10", a copy of copa.s10 without its last three
// bytes. The list ignores case when sorting, so rows 0, 1 and 2 are copa, damaged and Liga; the
// row numbers in the tests rely on this.
class LoadScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteLeagueAndCupSaves("Liga.s10", "copa.s10");
        std::string good = root.ReadFile("sav/copa.s10");
        root.WriteFile("sav/damaged.s10", good.substr(0, good.size() - 3));
    }

    // The running game the failed loads must leave alone.
    void StartRunningGame() {
        // These values differ from those of Liga.s10, which holds season 2 and a single team, so a
        // load that replaced only part of the game would show.
        GameState.FormatTag = 10;
        GameState.Season = 7;
        Teams.resize(3);
        Teams[2].Name = "Clube Corrente";
    }

    // The screen shown, as the player meets it.
    static void Open(TForm21 &screen) {
        screen.show();
        // Clicks are aimed at the laid-out cells, so the window has to be exposed first. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }
    static void ClickRow(TForm21 &screen, int row) {
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the grid. A row that does not exist yields an invalid rectangle and fails the
        // check below.
        QRect cell = screen.grid1->visualRect(screen.grid1->model()->index(row, 0));
        ASSERT_TRUE(cell.isValid()) << row;
        QTest::mouseClick(screen.grid1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void Click(GradientButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    QStringList Rows(const TForm21 &screen) {
        QStringList rows;
        for (int row = 0; row < screen.grid1->RowCount(); ++row) rows << screen.grid1->CellText("nxarquivo", row);
        return rows;
    }
    QStringList Preview(const TForm21 &screen) {
        // A hidden year is reported as "-", to tell it from an empty one. isVisible is also false
        // while the screen itself is not shown, so the screen must be open before this is called.
        return {screen.label2->text(), screen.label4->text(), screen.Label5->isVisible() ? screen.Label5->text() : "-",
                screen.label6->text(), screen.label8->text()};
    }
};
}  // namespace

TEST_F(LoadScreenTest, ListsAndPreviewsTheSavedGames) {
    TForm21 screen;
    Open(screen);
    EXPECT_EQ(Rows(screen), (QStringList{"copa.s10", "damaged.s10", "Liga.s10"}));
    // Captions show from the start, values and year only after a preview.
    EXPECT_EQ(Preview(screen), (QStringList{"", "", "-", "Stage", ""}));
    EXPECT_EQ(screen.label1->text(), "Coach");

    ClickRow(screen, 2);
    EXPECT_EQ(screen.SelectedName(), "Liga.s10");
    EXPECT_EQ(Preview(screen), (QStringList{"Rui Alcantra", "Ribeira Azul", "2011", "Stage", "League - Round 23"}));
    ClickRow(screen, 1);
    // A damaged file clears the coach, the club and even the "Stage" caption, and hides the year;
    // only the message remains.
    EXPECT_EQ(Preview(screen), (QStringList{"", "", "-", "", "invalid file"}));
    ClickRow(screen, 0);
    EXPECT_EQ(Preview(screen), (QStringList{"Ivo Marent", "Porto Verde", "2010", "Stage", "National cup"}));
    // The arrow keys walk the list with the preview.
    QTest::keyClick(screen.grid1, Qt::Key_Down);
    // From row 0 the two steps pass over the damaged save and end on row 2.
    QTest::keyClick(screen.grid1, Qt::Key_Down);
    EXPECT_EQ(screen.SelectedName(), "Liga.s10");
    EXPECT_EQ(Preview(screen), (QStringList{"Rui Alcantra", "Ribeira Azul", "2011", "Stage", "League - Round 23"}));
    QTest::keyClick(screen.grid1, Qt::Key_Up);
    EXPECT_EQ(Preview(screen), (QStringList{"", "", "-", "", "invalid file"}));

    // A file that vanished leaves the preview as it was.
    ClickRow(screen, 0);
    // The file goes while its row is still in the grid, so the next click picks a name that can no
    // longer be read.
    std::filesystem::remove(root.Path() / "sav" / "Liga.s10");
    ClickRow(screen, 2);
    EXPECT_EQ(Preview(screen), (QStringList{"Ivo Marent", "Porto Verde", "2010", "Stage", "National cup"}));
}

TEST_F(LoadScreenTest, DeleteAndLoadDoNothingBeforeARowIsPicked) {
    StartRunningGame();
    TForm21 screen;
    Open(screen);
    DialogScript script;
    // Without a selection neither button may ask or load anything: no box opens, the three rows
    // stay and the season is still 7.
    Click(screen.BitBtn3);
    Click(screen.BitBtn1);
    EXPECT_TRUE(script.seen.isEmpty());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Rows(screen).size(), 3);
    EXPECT_EQ(GameState.Season, 7);
}

TEST_F(LoadScreenTest, DeletesOnlyAfterYes) {
    TForm21 screen;
    Open(screen);
    ClickRow(screen, 0);
    {
        // The inner block ends this script before the next one is created, so each "seen" holds
        // only the questions of its own click.
        DialogScript script;
        script.ThenButton(MessageButton::No);
        Click(screen.BitBtn3);
        EXPECT_EQ(script.seen, QStringList{"Delete file?"});
        EXPECT_TRUE(std::filesystem::exists(root.Path() / "sav" / "copa.s10"));
        EXPECT_EQ(Rows(screen).size(), 3);
    }
    DialogScript script;
    script.ThenButton(MessageButton::Yes);
    Click(screen.BitBtn3);
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "sav" / "copa.s10"));
    EXPECT_EQ(Rows(screen), (QStringList{"damaged.s10", "Liga.s10"}));
    // The deleted name must not stay selected, or the next click on a button would act on a file
    // that is gone.
    EXPECT_NE(screen.SelectedName(), "copa.s10");
}

TEST_F(LoadScreenTest, ADamagedFileIsRefusedAndTheRunningGameStays) {
    StartRunningGame();
    TForm21 screen;
    Open(screen);
    ClickRow(screen, 1);
    ASSERT_EQ(screen.SelectedName(), "damaged.s10");
    DialogScript script;
    script.ThenButton(MessageButton::Ok);
    Click(screen.BitBtn1);
    EXPECT_EQ(script.seen, QStringList{"Invalid file"});
    // A QDialog that was never closed also reports Rejected, so it is the visibility check below
    // that proves the screen stayed open.
    EXPECT_EQ(screen.result(), QDialog::Rejected);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(GameState.Season, 7);
    ASSERT_EQ(Teams.size(), 3u);
    EXPECT_EQ(Teams[2].Name.str(), "Clube Corrente");
    // A refused file must not leave its name behind either, since later saves go to the file named
    // here.
    EXPECT_TRUE(GameState.SaveName.empty());
}

TEST_F(LoadScreenTest, ASoundFileReplacesTheGameAndClosesTheScreen) {
    StartRunningGame();
    TForm21 screen;
    Open(screen);
    ClickRow(screen, 2);
    DialogScript script;
    Click(screen.BitBtn1);
    EXPECT_TRUE(script.seen.isEmpty());
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(GameState.Season, 2);
    EXPECT_EQ(GameState.SaveName.str(), "Liga.s10");  // later saves go back to the same file
    ASSERT_EQ(Teams.size(), 1u);
    EXPECT_EQ(Teams[0].Name.str(), "Ribeira Azul");
    EXPECT_TRUE(SkipTurnEvents);

    // Back leaves with no game selected and nothing loaded.
    TForm21 again;
    Open(again);
    ClickRow(again, 0);
    Click(again.BitBtn2);
    // Row 0 was picked just before, so the empty name shows that leaving by this button drops the
    // selection. SaveName still comes from the first load.
    EXPECT_EQ(again.SelectedName(), "");
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(GameState.SaveName.str(), "Liga.s10");
}
