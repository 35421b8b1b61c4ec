// The club's histories, the scorers and the logs as a player uses them on a game of five headless
// seasons: two clubs picked in both lists and compared, a played fixture double-clicked into the
// viewer and back, the career scorers' show-all link and a scorer double-clicked into his history,
// the log's picker; the career pages of 17 and 18 rows; and every screen's picture.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/codepage.h"
#include "state/tables.h"
#include "support/game_snapshot.h"
#include "support/played_seasons.h"
#include "tables/career_tables.h"
#include "tables/head_to_head_view.h"
#include "tables/history_writers.h"
#include "tables/scorers_view.h"
#include "tables/screens/fixture_list_screen.h"
#include "tables/screens/head_to_head_screen.h"
#include "tables/screens/player_history_screen.h"
#include "tables/screens/top_scorers_screen.h"
#include "tables/screens/transfer_log_screen.h"
#include "tables/transfer_log_view.h"

namespace {
// The five seasons are played once, on the first call, and later calls return the same snapshot.
// Tests call Restore() on it, so what one of them changes in the world does not reach the next.
// EXPECT is used because the lambda returns a value, which a fatal assertion does not allow.
const GameSnapshot &FiveSeasons() {
    static const GameSnapshot snapshot = [] {
        std::string error;
        EXPECT_TRUE(PlayHistoryGameToTheLastSummary(5, error)) << error;
        return GameSnapshot::Take();
    }();
    return snapshot;
}

// Club names are held in code page 1252 and must be converted before they can be compared with the
// text of a widget. The index is not checked, so the team has to exist in Teams.
QString Name(int team) { return QString::fromStdU16String(Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view())); }

// The two clubs that met most in the archive.
std::pair<int, int> MostMetPair() {
    // The lower club number goes first in the key, so both venues count for one pair: club 3 at
    // home to 7 and club 7 at home to 3 both add to {3, 7}.
    std::map<std::pair<int, int>, int> meetings;
    for (const TPastResult &r : PastResults) ++meetings[{std::min(r.HomeTeam, r.AwayTeam), std::max(r.HomeTeam, r.AwayTeam)}];
    auto most = meetings.begin();
    // The strict comparison keeps the earliest pair on a tie, which makes the choice repeatable.
    // The archive must hold at least one result, because the first entry is read without a check.
    for (auto m = meetings.begin(); m != meetings.end(); ++m)
        if (m->second > most->second) most = m;
    return most->first;
}

// The club with the most archived matches.
int BusiestClub() {
    std::map<int, int> games;
    for (const TPastResult &r : PastResults) ++games[r.HomeTeam], ++games[r.AwayTeam];
    int best = 0;
    // Reading games[best] may insert club 0 with a count of 0. That is harmless here, since
    // inserting into a std::map leaves the running iterators valid. On a tie the lower club number
    // stays.
    for (const auto &[club, count] : games)
        if (count > games[best]) best = club;
    return best;
}

// Walks the list down from its first entry with the arrow key to the club, as a player picks it.
void PickEntry(QComboBox *list, const QString &text) {
    // findText gives -1 for a text that is not in the list. The assertion leaves this helper
    // alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const int entry = list->findText(text);
    ASSERT_GE(entry, 0) << text.toStdString();
    list->setFocus();
    // Home makes the starting point known whatever was selected before, so the entry's index is
    // also the number of Down presses: entry 3 takes three. The last assertion catches a press
    // that was lost or skipped.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < entry; ++i) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), entry);
}

// Counts the season rows of a player and keeps the number with the most; on a tie the lower number
// wins. Numbers of 0 and below are passed over, and player 1 is the answer when there are no rows.
int LongestCareer() {
    std::map<int, int> rows;
    for (const TPlayerSeason &s : PlayerSeasons) ++rows[s.Player];
    int best = 1;
    for (const auto &[player, count] : rows)
        if (player > 0 && count > rows[best]) best = player;
    return best;
}

// visualRect answers in viewport coordinates, so the events go to the viewport and not to the grid
// itself. The single click comes first because a player's double click also begins with one.
void DoubleClick(NxGrid *grid, int row, const char *column) {
    const QPoint at = grid->visualRect(grid->model()->index(row, grid->ColumnIndex(column))).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// The cast is unchecked, so Form must be the class the registry creates for request.Screen. The
// form has no parent and the test has to delete it; the QPointer turns null if the form is deleted
// on closing, so it can still be tested then.
template <typename Form>
QPointer<Form> Open(const ScreenRequest &request) {
    QPointer<Form> form = static_cast<Form *>(CreateScreen(request, nullptr));
    if (form) form->show();
    return form;
}

class HistoryListsScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitPictureResources();
    }
};

TEST_F(HistoryListsScreenTest, TwoClubsPickedInBothListsAreCompared) {
    FiveSeasons().Restore();
    const auto [a, b] = MostMetPair();
    // With -1 for both clubs the screen opens with nothing chosen, which is why the grid and the
    // name label are expected to be empty first.
    QPointer<TForm15> form = Open<TForm15>({.Screen = ScreenId::HeadToHead, .Team = -1, .OtherTeam = -1});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Gridview1->RowCount(), 0);
    EXPECT_EQ(form->Label1->text(), "");
    ASSERT_NO_FATAL_FAILURE(PickEntry(form->c1, Name(a)));
    ASSERT_NO_FATAL_FAILURE(PickEntry(form->c2, Name(b)));
    ASSERT_EQ(form->c1->currentText(), Name(a));
    ASSERT_EQ(form->c2->currentText(), Name(b));
    QTest::mouseClick(form->bt3, Qt::LeftButton);
    // The expected texts come from the same core function on the same world, so this checks that
    // the screen shows the right result in the right labels, not the figures themselves.
    const HeadToHeadView view = FillHeadToHead(a, b);
    // The floor keeps the row count below from agreeing on nothing, as 0 rows would equal 0 games.
    EXPECT_GE(view.Games, 4);
    EXPECT_EQ(form->Gridview1->RowCount(), view.Games);
    EXPECT_EQ(form->Label1->text(), Name(a));
    EXPECT_EQ(form->Label4->text(), QString::fromStdU16String(view.GamesText));
    EXPECT_EQ(form->Label5->text(), QString::fromStdU16String(view.TotalsA));
    EXPECT_EQ(form->Label6->text(), QString::fromStdU16String(view.TotalsB));
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm15.png"));
    // The same club in both lists compares nothing.
    form->c2->setCurrentIndex(form->c1->currentIndex());
    QTest::mouseClick(form->bt3, Qt::LeftButton);
    // The rows of the earlier pair are expected to stay in the grid, so an unchanged count is the
    // sign that no new comparison was made.
    EXPECT_EQ(form->Gridview1->RowCount(), view.Games);
    QTest::keyClick(form, Qt::Key_Escape);
    // Escape may hide the form or delete it. The null test comes first so that a deleted form is
    // not called.
    EXPECT_FALSE(form && form->isVisible());
}

TEST_F(HistoryListsScreenTest, APlayedFixtureOpensTheViewerAndComesBack) {
    FiveSeasons().Restore();
    // A club with many archived matches makes it likely that its list has a played fixture whose
    // report is still held.
    const int club = BusiestClub();
    QPointer<TForm18> form = Open<TForm18>({.Screen = ScreenId::FixtureList, .Team = club});
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm18.png"));
    NxGrid *grid = form->list1;
    int played = -1;
    // Stops at the first row whose fixture has a match report. A negative nxid is rejected before
    // the lookup, so rows without a fixture are not searched for.
    for (int r = 0; r < grid->RowCount() && played < 0; ++r)
        if (grid->CellInt("nxid", r) >= 0 && FindFixtureReport(grid->CellInt("nxid", r)) >= 0) played = r;
    ASSERT_GE(played, 0);
    DialogScript script;
    QString home;
    // The step has to be queued before the double click, because the viewer runs and closes within
    // that click. The home name is copied out while the viewer's labels still exist.
    script.Then([&](QDialog &viewer) {
        viewer.show();
        home = viewer.findChild<QLabel *>("nometime1")->text();
        QTest::mouseClick(viewer.findChild<GradientButton *>("bt_irprojogo"), Qt::LeftButton);
        return viewer.result();
    });
    DoubleClick(grid, played, "nxx");
    // Comparing the whole list checks that exactly one dialog opened. It is fatal because the home
    // name means nothing if the step did not run.
    ASSERT_EQ(script.seen, QStringList({"TForm52"}));
    EXPECT_EQ(home, grid->CellText("nxtime1", played));
    EXPECT_TRUE(form->isVisible());
    // The picker narrows the list to the friendlies and back to all.
    const int all = grid->RowCount();
    // The friendlies are the last entry of the picker, and the competition named in a remaining
    // row must equal the picker's own text.
    form->combo1->setCurrentIndex(form->combo1->count() - 1);
    for (int r = 0; r < grid->RowCount(); ++r) EXPECT_EQ(grid->CellText("nxnomecamp", r), form->combo1->currentText());
    form->combo1->setCurrentIndex(0);
    EXPECT_EQ(grid->RowCount(), all);
    delete form.data();
}

TEST_F(HistoryListsScreenTest, TheShowAllLinkAndADoubleClickOnAScorer) {
    FiveSeasons().Restore();
    QPointer<TForm20> form = Open<TForm20>({.Screen = ScreenId::TopScorers});
    ASSERT_TRUE(form);
    EXPECT_GT(form->t1->RowCount(), 0);
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm20_division.png"));
    form->combo1->setFocus();
    QTest::keyClick(form->combo1, Qt::Key_End);  // the career scorers, the last entry
    // True asks for the full list, whose size is needed twice: it must exceed the first page for
    // the link to have a purpose, and it is the row count expected after the click.
    const std::size_t total = FillCareerScorers(true).size();
    ASSERT_GT(total, CareerScorersShownFirst);
    EXPECT_EQ(form->t1->RowCount(), static_cast<int>(CareerScorersShownFirst));
    ASSERT_TRUE(form->label4->isVisible());
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm20_career.png"));
    QTest::mouseClick(form->label4, Qt::LeftButton);
    EXPECT_EQ(form->t1->RowCount(), static_cast<int>(total));
    EXPECT_FALSE(form->label4->isVisible());
    // Taken after the full list is shown, since the double click below goes to row 0 of that same
    // list.
    const QString scorer = form->t1->CellText("nxjogador", 0);
    DialogScript script;
    QString header;
    script.Then([&](QDialog &history) {
        history.show();
        header = history.findChild<HtmlLabel *>("HTMLabel1")->Html();
        EXPECT_TRUE(history.grab().save(ScreenshotFolder() + "/TForm16.png"));
        QTest::mouseClick(history.findChild<GradientButton *>("XiButton1"), Qt::LeftButton);
        return 0;
    });
    DoubleClick(form->t1, 0, "nxjogador");
    ASSERT_EQ(script.seen, QStringList({"TForm16"}));
    // The header is HTML, so a name with an ampersand may stand there as &amp;. Both the escaped
    // and the plain spelling are accepted.
    EXPECT_TRUE(header.contains(scorer.toHtmlEscaped()) || header.contains(scorer)) << header.toStdString();
    delete form.data();
}

TEST_F(HistoryListsScreenTest, TheLogsPickerSwitchesBetweenTheWholeLogAndAClubs) {
    FiveSeasons().Restore();
    QPointer<TForm58> form = Open<TForm58>({.Screen = ScreenId::TransferLog, .Kind = WholeTransferLog});
    ASSERT_TRUE(form);
    // The whole log is cut at TransferLogLimit: a shorter log shows its full length, a longer one
    // just the limit.
    EXPECT_EQ(form->Gridview1->RowCount(), static_cast<int>(std::min(Transfers.size(), TransferLogLimit)));
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm58_mode1.png"));
    const int entries = form->combopais->count();
    // One entry for the whole log comes before the clubs, so entry 1 is club 0. That is why a
    // single Down below leads to Club() == 0.
    EXPECT_EQ(entries, GameState.ClubCount + 1);
    form->combopais->setFocus();
    QTest::keyClick(form->combopais, Qt::Key_Down);
    EXPECT_EQ(form->Mode(), ClubTransferLog);
    EXPECT_EQ(form->Club(), 0);
    EXPECT_EQ(form->Gridview1->RowCount(), static_cast<int>(FillTransferLog(ClubTransferLog, 0).size()));
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm58_mode3.png"));
    QTest::keyClick(form->combopais, Qt::Key_Home);
    EXPECT_EQ(form->Mode(), WholeTransferLog);
    // An unchanged count shows that switching modes did not fill the picker a second time.
    EXPECT_EQ(form->combopais->count(), entries);
    delete form.data();
    // The coach log is not divided by club: the picker is hidden, and the expected rows are asked
    // for with -1 as the club.
    form = Open<TForm58>({.Screen = ScreenId::TransferLog, .Kind = CoachHireLog});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->combopais->isVisible());
    EXPECT_EQ(form->Gridview1->RowCount(), static_cast<int>(FillTransferLog(CoachHireLog, -1).size()));
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm58_mode2.png"));
    delete form.data();
}

TEST_F(HistoryListsScreenTest, ClubRecordAndTheLongestCareerAfterFiveSeasons) {
    FiveSeasons().Restore();
    // This form is held by its base class, so its grid is found by object name and not through a
    // member.
    std::unique_ptr<GameForm> record(CreateScreen({.Screen = ScreenId::ClubRecord, .Team = BusiestClub()}, nullptr));
    ASSERT_TRUE(record);
    record->show();
    EXPECT_TRUE(record->grab().save(ScreenshotFolder() + "/TForm55.png"));
    auto *grid = record->findChild<NxGrid *>("Grid");
    ASSERT_TRUE(grid);
    EXPECT_GT(grid->RowCount(), 5);
    EXPECT_EQ(grid->CellText("NxTextColumn1", 0), "2014");
    record.reset();
    QPointer<TForm16> history = Open<TForm16>({.Screen = ScreenId::PlayerHistory, .Player = LongestCareer()});
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->grab().save(ScreenshotFolder() + "/TForm16_longest_career.png"));
    delete history.data();
}

// A player with `rows` career rows of a club, one per season up to this one.
void CareerOfRows(int rows) {
    // Replaces the clubs and players of the world with a small set. Player 1 is the one used, as
    // number 0 stands for no player.
    Teams.resize(2);
    Teams[0].Name.assign("Rio Claro");
    Teams[1].Name.assign("Porto Alto");
    Players.resize(2);
    Players[1].Name.assign("Duviri Z.");
    Players[1].Team = 0;
    GameState.Season = rows;
    PlayerSeasons.clear();
    // Goals equal the season number, so no two rows are alike and a page that starts at the wrong
    // row gives different text. The clubs alternate: season 1 is club 1, season 2 is club 0.
    for (int s = 1; s <= rows; ++s) PlayerSeasons.push_back({.Player = 1, .Goals = s, .Games = 30, .Season = s, .Team = s % 2});
}

TEST_F(HistoryListsScreenTest, CareerPagesOfSeventeenAndEighteenRows) {
    // Seventeen rows fit on one page, so neither paging button shows. The eighteenth row below is
    // the smallest career that needs a second page.
    CareerOfRows(17);
    QPointer<TForm16> form = Open<TForm16>({.Screen = ScreenId::PlayerHistory, .Player = 1});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->XiButton2->isVisible());
    EXPECT_FALSE(form->XiButton3->isVisible());
    delete form.data();
    CareerOfRows(18);
    form = Open<TForm16>({.Screen = ScreenId::PlayerHistory, .Player = 1});
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->XiButton2->isVisible());
    EXPECT_FALSE(form->XiButton3->isVisible());
    // The first page's text is kept so that paging forward and back can be checked to reproduce it
    // exactly.
    const QString first = form->infojt->Html();
    QTest::mouseClick(form->XiButton2, Qt::LeftButton);
    EXPECT_EQ(form->FirstRowShown(), PlayerCareerPageRows);
    EXPECT_FALSE(form->XiButton2->isVisible());
    EXPECT_TRUE(form->XiButton3->isVisible());
    EXPECT_EQ(form->infojt->Html(), QString::fromStdU16String(BuildPlayerCareerHtml(1, PlayerCareerPageRows).Html));
    QTest::mouseClick(form->XiButton3, Qt::LeftButton);
    EXPECT_EQ(form->FirstRowShown(), 0);
    EXPECT_EQ(form->infojt->Html(), first);
    EXPECT_TRUE(form->XiButton2->isVisible());
    delete form.data();
}

TEST_F(HistoryListsScreenTest, NoPlayerShowsTheCaptionsAlone) {
    QPointer<TForm16> form = Open<TForm16>({.Screen = ScreenId::PlayerHistory, .Player = 0});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->infojt->Html(), "");
    EXPECT_EQ(form->gridview1->RowCount(), 0);
    delete form.data();
}
}  // namespace
