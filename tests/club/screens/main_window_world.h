#pragma once
// What the main window's tests share: the club files of one country of the generated world copied
// into the test's data root, a game of two human coaches made from them, the first league day, and
// the player's hands on the screens (clicks on grid cells, the line-up screen's automatic selection
// and Play, the windows on the screen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/new_game_start.h"
#include "match/referee_draw.h"
#include "match/screens/lineup_screen.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/nx_grid.h"
#include "season/calendar.h"
#include "state/tables.h"

namespace main_window_world {
namespace fs = std::filesystem;

// The country of the coaches' clubs.
constexpr int32_t CoachesCountry = 29;

// Copies the club files (with their crests) of a country and every national-team file of the
// generated world into the data root.
inline void CopyCountry(const fs::path &root, int32_t country) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d_", country);
    const fs::path game = QUORVANEL_GAME_DIR;
    for (const char *folder : {"teams", "teams/escudos", "teams/miniescudos", "teams/selecoes", "img"})
        fs::create_directories(root / folder);
    for (const auto &entry : fs::directory_iterator(game / "teams")) {
        if (entry.path().extension() != ".tmz" || entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        fs::copy_file(entry.path(), root / "teams" / entry.path().filename());
        const std::string stem = entry.path().stem().string();
        for (const char *extension : {".png", ".gif", ".bmp"}) {
            const fs::path crest = game / "teams" / "escudos" / (stem + extension);
            if (fs::exists(crest)) fs::copy_file(crest, root / "teams" / "escudos" / crest.filename());
        }
        const fs::path mini = game / "teams" / "miniescudos" / ("mini_" + stem + ".bmp");
        if (fs::exists(mini)) fs::copy_file(mini, root / "teams" / "miniescudos" / mini.filename());
    }
    for (const auto &entry : fs::directory_iterator(game / "teams" / "selecoes"))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), root / "teams" / "selecoes" / entry.path().filename());
    for (const char *tile : {"img/f01.jpg", "img/f02.bmp"})
        if (fs::exists(game / tile)) fs::copy_file(game / tile, root / tile);
}

// A new game of two coaches at the first two clubs (by name) of the country's first division, as
// the club choice offers them; divisions of ten clubs, every competition on, no automatic save.
inline void StartTwoCoachGame() {
    ScanClubFiles();
    NewGameSettings settings;
    settings.Countries = {CoachesCountry};
    settings.HumanCount = 2;
    ASSERT_EQ(ConfirmNewGameSettings(settings), SettingsOutcome::Confirmed);
    const std::vector<int32_t> clubs = DivisionClubsByName(0, 1);
    ASSERT_GE(clubs.size(), 2u);
    ASSERT_EQ(ChooseHumanClub(1, clubs[0], u"Ana Sertori"), ClubChoiceOutcome::Chosen);
    ASSERT_EQ(ChooseHumanClub(2, clubs[1], u"Bruno Valk"), ClubChoiceOutcome::Chosen);
    ASSERT_TRUE(BuildNewGameWorld().Built);
    GameState.AutoSave = 0;
    ASSERT_EQ(GameState.HumanCount, 2);
}

// Makes the season's first league day today, as the day cycle leaves it for the main window.
inline void GoToFirstLeagueDay() {
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == 1) {
            GameState.CurrentDay = day;
            GameState.CurrentKind = 1;
            DrawReferees();
            return;
        }
    FAIL() << "no league day";
}

inline QModelIndex CellIndex(NxGrid *grid, const QString &column, int row) {
    return grid->model()->index(row, grid->ColumnIndex(column));
}

inline void ClickCell(NxGrid *grid, const QString &column, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(CellIndex(grid, column, row)).center());
}

// A right click on a cell: the press selects the row, the platform then asks for the context menu.
inline void RightClickCell(NxGrid *grid, const QString &column, int row) {
    const QPoint at = grid->visualRect(CellIndex(grid, column, row)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &menu);
}

// The line-up screen as a coach in a hurry uses it: a formation from its list places the side
// (the automatic selection), then Play.
inline int PlayWithAutomaticSelection(QDialog &dialog) {
    auto *lineup = qobject_cast<TForm87 *>(&dialog);
    if (!lineup) {
        ADD_FAILURE() << "expected the line-up screen, got " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
    lineup->show();
    lineup->combtat->setFocus();
    QTest::keyClick(lineup->combtat, Qt::Key_Down);
    EXPECT_GE(lineup->combtat->currentIndex(), 0) << "a formation was chosen";
    QTest::mouseClick(lineup->bt_jogar, Qt::LeftButton);
    return lineup->result();
}

// The game's visible windows of a class.
template <typename Form>
std::vector<Form *> VisibleForms() {
    std::vector<Form *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<Form *>(w); form && form->isVisible()) forms.push_back(form);
    return forms;
}

inline void DeleteClosedScreens() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace main_window_world
