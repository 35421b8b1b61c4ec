// A whole season played as two coaches at one machine play it, through the real screens and nothing
// else: the start menu's New game, the settings, each coach's club and name, the world build, then
// day after day each coach's Play on the main window, the line-up screen's automatic selection and
// Play, the round screen on the test clock (nothing waits), the results screen's Continue; halfway
// through a save through the save dialog, the program ended and started again and the game loaded
// through the load screen; to the season summary and the first main window of the next season.
// Every dialog is answered as a player answers it; any other dialog, a window left open, a screen
// missing or a second screen beside the one in play fails the run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <cstdio>
#include <map>
#include <memory>

#include "club/screens/main_window.h"
#include "flow/screens/load_screen.h"
#include "flow/screens/options_screen.h"
#include "flow/screens/overwrite_dialog.h"
#include "flow/screens/results_screen.h"
#include "flow/screens/save_name_dialog.h"
#include "flow/screens/season_summary_screen.h"
#include "flow/screens/start_menu.h"
#include "main_window_world.h"
#include "match/screens/in_match_screen.h"
#include "match/screens/injury_dialog.h"
#include "match/screens/penalty_against_dialog.h"
#include "match/screens/penalty_kicker_dialog.h"
#include "match/screens/register_match_prompts.h"
#include "match/screens/round_screen.h"
#include "match/screens/shootout_dialog.h"
#include "match/screens/shootout_order_dialog.h"
#include "platform/game_timers.h"
#include "platform/html_label.h"
#include "match/match_prompts.h"
#include "platform/message_box_form.h"
#include "platform/message_boxes.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "season/screens/club_choice_screen.h"
#include "season/screens/new_game_settings_screen.h"
#include "season/screens/world_build_window.h"
#include "state/match_day_records.h"
#include "state/tables.h"

using namespace main_window_world;

namespace {
constexpr const char *SaveName = "Meia temporada";

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Moves a combo box to an item with the keyboard, as a player may without opening its list.
void ChooseWithKeys(QComboBox *combo, int index) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index) << combo->objectName().toStdString();
}

int RowWith(NxGrid *grid, const QString &column, const QString &text) {
    for (int row = 0; row < grid->RowCount(); ++row)
        if (grid->CellText(column, row) == text) return row;
    return -1;
}

// The league matches of a club in the season's fixtures.
int LeagueFixturesOf(int32_t club) {
    int n = 0;
    for (const TFixture &f : Fixtures) n += f.Kind == 1 && (f.HomeTeam == club || f.AwayTeam == club);
    return n;
}

int LeagueResultsOf(int32_t club, int32_t season) {
    int n = 0;
    for (const TPastResult &r : PastResults)
        n += r.CompetitionKind == 1 && r.Season == season && (r.HomeTeam == club || r.AwayTeam == club);
    return n;
}

class SeasonPlayThrough : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CopyCountry(root.Path(), CoachesCountry);
        previousMatchPort_ = InstallMatchPort(std::make_shared<QtMatchPrompts>());
    }
    void TearDown() override {
        menu_.reset();
        DeleteClosedScreens();
        InstallMatchPort(previousMatchPort_);
        ScreenTest::TearDown();
    }

    // Every dialog of the season, answered as a player answers it.
    int Answer(QDialog &dialog) {
        const QString name = dialog.metaObject()->className();
        ++dialogs[name];
        dialog.show();
        if (auto *build = qobject_cast<TForm12 *>(&dialog)) {
            clock.Advance(500);  // the build starts from its timer and opens the game's first screen
            return build->result();
        }
        if (qobject_cast<TForm87 *>(&dialog)) return PlayWithAutomaticSelection(dialog);
        if (auto *match = qobject_cast<TForm88 *>(&dialog)) {
            Click(match->bt_irprojogo);
            return match->result();
        }
        if (auto *kicker = qobject_cast<TForm34 *>(&dialog)) {
            ClickCell(kicker->gridview1, "nome", 0);
            Click(kicker->bt1);
            clock.Advance(4000);
            return kicker->result();
        }
        if (qobject_cast<TForm54 *>(&dialog)) {
            clock.Advance(4000);
            return dialog.result();
        }
        if (auto *injury = qobject_cast<TForm53 *>(&dialog)) {
            if (injury->ListView1->RowCount() > 0) ClickCell(injury->ListView1, "nome", 0);
            Click(injury->bt1);
            return injury->result();
        }
        if (auto *order = qobject_cast<TForm37 *>(&dialog)) {
            // Each human side in turn: every player left, in the dialog's own order.
            for (int side = 0; side < 2 && order->isVisible(); ++side) {
                Click(order->bt1);
                Click(order->btp);
            }
            return order->result();
        }
        if (auto *kicks = qobject_cast<TForm38 *>(&dialog)) {
            clock.AdvanceUntil([&] { return kicks->Outcome().Winner != ComputerDecides; }, 600000);
            clock.Advance(1000);
            return kicks->result();
        }
        if (auto *options = qobject_cast<TForm32 *>(&dialog)) {
            // Contracts that run out renew themselves, so the squads stay eligible all season.
            if (!options->ckcontrato->isChecked())
                QTest::mouseClick(options->ckcontrato, Qt::LeftButton, {}, QPoint(8, options->ckcontrato->height() / 2));
            EXPECT_TRUE(options->ckcontrato->isChecked());
            Click(options->XiButton2);
            return options->result();
        }
        if (auto *save = qobject_cast<TForm40 *>(&dialog)) {
            QTest::keyClicks(save->Edit1, SaveName);
            Click(save->bt1);
            return save->result();
        }
        if (auto *load = qobject_cast<TForm21 *>(&dialog)) {
            const int row = RowWith(load->grid1, "nxarquivo", QString(SaveName) + ".s10");
            EXPECT_GE(row, 0) << "the save is listed";
            if (row >= 0) ClickCell(load->grid1, "nxarquivo", row);
            Click(load->BitBtn1);
            return load->result();
        }
        if (auto *message = qobject_cast<TForm33 *>(&dialog)) {
            messages << message->Label1->text();
            Click(message->bt3);
            return message->result();
        }
        if (auto *box = qobject_cast<GameMessageBox *>(&dialog)) {
            messages << box->Text();
            for (MessageButton button : {MessageButton::Ok, MessageButton::Yes})
                if (GradientButton *b = box->Button(button)) {
                    Click(b);
                    return box->result();
                }
        }
        ADD_FAILURE() << "a dialog the season does not expect: " << name.toStdString();
        return QDialog::Rejected;
    }

    // The one screen the game shows now, after the closed ones are gone; the start menu hides
    // while a game runs. Two screens at once, or none, fail.
    QWidget *ScreenInPlay() {
        DeleteClosedScreens();
        std::vector<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<GameForm *>(w)) shown.push_back(w);
        if (shown.size() != 1) {
            QStringList names;
            for (QWidget *w : shown) names << w->metaObject()->className();
            ADD_FAILURE() << "screens shown: " << names.join(", ").toStdString();
            return nullptr;
        }
        return shown.front();
    }

    // The start menu's New game, two coaches of one country, their clubs and names, the build.
    void StartNewGameOnTheScreens() {
        menu_ = std::make_unique<TForm1>();
        menu_->show();
        QTest::mouseClick(menu_->labinii[0], Qt::LeftButton, {}, QPoint(90, 8));
        TForm9 *settings = menu_->findChild<TForm9 *>();
        ASSERT_NE(settings, nullptr);
        int row = -1;
        for (int r = 0; r < settings->list1->RowCount(); ++r)
            if (settings->list1->CellInt("nxid", r) == CoachesCountry) row = r;
        ASSERT_GE(row, 0);
        ClickCell(settings->list1, "nxmarca", row);
        ChooseWithKeys(settings->ComboBox2, 1);
        Click(settings->xibutton2);
        DeleteClosedScreens();
        TForm56 *choice = menu_->findChild<TForm56 *>();
        ASSERT_NE(choice, nullptr);
        const char *names[] = {"Ana Sertori", "Bruno Valk"};
        for (int coach = 0; coach < 2; ++coach) {
            ChooseWithKeys(choice->combod[0], coach + 1);
            clubs[coach] = choice->ClubOfEntry(1, coach + 1);
            QTest::keyClicks(choice->Edit1, names[coach]);
            Click(choice->button1);
        }
        for (int coach = 0; coach < 2; ++coach) leagueFixtures[coach] = LeagueFixturesOf(clubs[coach]);
    }

    // The coach saves from the game menu through the save dialog; the program ends and starts again
    // and the game is loaded through the load screen.
    void SaveQuitAndLoad(TForm13 *window) {
        QTest::mousePress(window->nova_barra, Qt::LeftButton, {}, QPoint(120, 20));
        ASSERT_TRUE(window->Popupmenu2->isVisible());
        QTest::mouseClick(window->Popupmenu2, Qt::LeftButton, {}, window->Popupmenu2->actionGeometry(window->salvar).center());
        ASSERT_EQ(dialogs["TForm40"], 1) << "the save dialog asked for the name";
        savedDay = GameState.CurrentDay;
        menu_.reset();  // the program ends: every window goes with the start menu
        DeleteClosedScreens();
        ResetGame();
        menu_ = std::make_unique<TForm1>();
        menu_->show();
        QTest::mouseClick(menu_->labinii[1], Qt::LeftButton, {}, QPoint(90, 8));
        ASSERT_EQ(dialogs["TForm21"], 1);
        ASSERT_EQ(GameState.CurrentDay, savedDay) << "the saved day is back";
    }

    // The dialogs and messages seen so far, for a failure's message.
    std::string Seen() const {
        QStringList seen;
        for (const auto &[name, count] : dialogs) seen << name + " " + QString::number(count);
        return ("dialogs " + seen.join(", ") + "; messages " + messages.join(" | ")).toStdString();
    }

    TestClock clock;
    std::map<QString, int> dialogs;
    QStringList messages;
    int32_t clubs[2] = {-1, -1};
    int leagueFixtures[2] = {0, 0};
    int savedDay = 0;

private:
    std::unique_ptr<TForm1> menu_;
    std::shared_ptr<MatchPrompts> previousMatchPort_;
};

TEST_F(SeasonPlayThrough, TwoCoachesPlayAWholeSeasonThroughTheScreensWithASaveAndALoadHalfwayThrough) {
    QElapsedTimer elapsed;
    elapsed.start();
    ScopedModalHook answers([this](QDialog &dialog) { return Answer(dialog); });
    StartNewGameOnTheScreens();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(leagueFixtures[0], 0);
    const int season = GameState.Season;
    const int halfway = CalendarDays / 2;
    int turns = 0, rounds = 0, results = 0, auctions = 0;
    bool summarySeen = false;
    for (int step = 0; step < 5000; ++step) {
        QWidget *screen = ScreenInPlay();
        ASSERT_NE(screen, nullptr) << "step " << step << ", day " << GameState.CurrentDay;
        if (auto *window = qobject_cast<TForm13 *>(screen)) {
            if (summarySeen) {
                EXPECT_EQ(GameState.Season, season + 1);
                EXPECT_TRUE(window->grab().save(ScreenshotFolder() + "/play_through_second_season.png"));
                break;
            }
            if (savedDay == 0 && GameState.CurrentDay >= halfway) {
                SaveQuitAndLoad(window);
                ASSERT_FALSE(HasFatalFailure());
                continue;
            }
            clock.Advance(500);  // the first coach's events
            if (turns == 0) {
                QTest::keyClick(window, Qt::Key_F3);  // the options: contracts renewed as they end
                ASSERT_EQ(dialogs["TForm32"], 1);
                ASSERT_TRUE(GameState.AutoRenewContracts);
            }
            QPointer<TForm13> open = window;
            const int32_t club = GameState.CurrentClub;
            Click(window->btjogar);
            ++turns;
            // Either the next coach's turn in the same window, or the round screen after the last one.
            if (open) {
                ASSERT_TRUE(!open->isVisible() || GameState.CurrentClub != club)
                    << "day " << GameState.CurrentDay << " kind " << GameState.CurrentKind << ": " << Seen();
            }
        } else if (auto *round = qobject_cast<TForm46 *>(screen)) {
            QPointer<TForm46> playing = round;
            ASSERT_TRUE(clock.AdvanceUntil([&] { return !playing || !playing->isVisible(); }, 1'000'000'000))
                << "the round screen ended, day " << GameState.CurrentDay;
            ++rounds;
        } else if (auto *day = qobject_cast<TForm67 *>(screen)) {
            Click(day->bt3);
            ++results;
        } else if (QString(screen->metaObject()->className()) == "TForm23") {
            // Players at auction before a league day: each coach passes, each result shows its pause.
            QPointer<QWidget> auction = screen;
            for (int k = 0; k < 100 && auction && auction->isVisible(); ++k) {
                auto *pages = auction->findChild<QStackedWidget *>("Notebook1");
                ASSERT_NE(pages, nullptr);
                if (pages->currentIndex() == 0) Click(auction->findChild<GradientButton *>("chbutton1"));
                else clock.Advance(2500);
                DeleteClosedScreens();
            }
            ASSERT_TRUE(!auction || !auction->isVisible()) << "the auctions ended";
            ++auctions;
        } else if (auto *summary = qobject_cast<TForm26 *>(screen)) {
            EXPECT_FALSE(summarySeen) << "one season summary";
            summarySeen = true;
            Click(summary->bt3);
        } else {
            FAIL() << "a screen the season does not expect: " << screen->metaObject()->className() << " (" << Seen() << ")";
        }
    }
    EXPECT_TRUE(summarySeen);
    EXPECT_EQ(GameState.Season, season + 1) << "the first main window of the next season";
    EXPECT_GT(savedDay, 0) << "saved and loaded halfway through";
    EXPECT_EQ(dialogs["TForm87"], turns);
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(rounds, results);
    for (int coach = 0; coach < 2; ++coach)
        EXPECT_EQ(LeagueResultsOf(clubs[coach], season), leagueFixtures[coach])
            << "coach " << coach + 1 << "'s club played every league fixture";
    for (const QString &message : messages) std::printf("[ play-through ] message: %s\n", message.toUtf8().constData());
    std::printf("[ play-through ] %d turns, %d rounds, %d auction series, %.1f s\n", turns, rounds, auctions,
                elapsed.elapsed() / 1000.0);
}
}  // namespace
