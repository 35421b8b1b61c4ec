// The match dialogs as the coach meets them: the penalty of his side (he picks the kicker), a
// penalty against it, an injured player's substitute, and the shoot-out (he orders his kickers,
// then watches the kicks). Each is opened by the game through the match port and answered with
// clicks on its own widgets; time passes on the test clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

#include "match/engine_access.h"
#include "match/engine_state.h"
#include "match/fatigue_injuries.h"
#include "match/penalty_dialogs.h"
#include "match/screens/injury_dialog.h"
#include "match/screens/penalty_against_dialog.h"
#include "match/screens/penalty_kicker_dialog.h"
#include "match/screens/register_match_prompts.h"
#include "match/screens/shootout_dialog.h"
#include "match/screens/shootout_order_dialog.h"
#include "platform/game_timers.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/tables.h"
#include "support/scripted_random.h"
#include "support/small_world.h"

namespace {
// Runs the match dialogs against a small match and checks both what they show and what they return
// to the game. A test queues its answers in the script, then makes the call that opens the
// dialogs; the answers run inside that call, in the order in which the dialogs open. Game time
// moves only when an answer or the test advances the clock, and pauses are recorded instead of
// waited for. Home and Away are indexes into Teams, while kicks and outcomes number the sides 1
// and 2.
constexpr int32_t Home = 0, Away = 1;

// visualRect answers in viewport coordinates, so the click goes to the viewport. A row that does
// not exist gives an invalid rectangle and fails here, which ends this helper but not the calling
// test.
void ClickRow(NxGrid *grid, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, grid->ColumnIndex("nome")));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

QString PlainText(const HtmlLabel *label) { return HtmlPlainText(label->Html()); }

void Shoot(QWidget *form, const QString &name) {
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
}

// Keys and a close from the window manager must not take a dialog away.
void ExpectKeysLeaveItOpen(GameForm *form) {
    for (auto [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},
                                  {Qt::Key_F4, Qt::AltModifier}})
        QTest::keyClick(form, key, modifiers);
    // A dialog's result is Rejected before any answer, so visibility is what shows that Escape did
    // not reject it; the result shows that Return did not accept it.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

const TLineup &LineupOf(int32_t team) { return Lineups[static_cast<std::size_t>(Teams[static_cast<std::size_t>(team)].LineupIndex)]; }

// Takes every player of the team's line-up but the first `keep` off the pitch.
void LeaveOnThePitch(int32_t team, int keep) {
    // Slots count from 1. With keep = 1, slot 1 is passed over at kept = 0, and from slot 2 on the
    // flag is cleared; the line-up still lists those players.
    int kept = 0;
    for (int slot = 1; slot <= StarterCount; ++slot)
        if (kept++ >= keep) Players[static_cast<std::size_t>(LineupOf(team).Players[slot])].OnPitch = 0;
}

// Builds one small match in which the home side has a coach, and routes the engine's questions to
// the Qt dialogs. Tests that need another mix of coaches change it afterwards.
class MatchDialogsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetUpSmallMatch(4, 4);
        Teams[Home].Name = "Vila Serrana";
        Teams[Away].Name = "Porto Alto";
        const char *names[] = {"Adelmo", "Bruno Tavares", "Caio Rezende", "Dario Lobo", "Elio Matos", "Fabio Nunes",
                               "Gil Pacheco", "Heitor Sa", "Ivo Quental", "Joel Barros", "Lino Cardim", "Mauro Dias"};
        // The index at the end keeps the names unique, which the comparisons by name rely on.
        // Twelve names are shared out in turn: player 13 takes names[1] and ends in 13.
        for (std::size_t p = 1; p < Players.size(); ++p)
            Players[p].Name = std::string(names[p % std::size(names)]) + " " + std::to_string(p);
        MakeHuman(Home);
        previous_ = InstallMatchPort(std::make_shared<QtMatchPrompts>());
        // The hook captures this fixture, so TearDown has to put the former hook back before the
        // fixture is destroyed.
        previousPause_ = InstallPauseHook([this](int ms) { pauses.push_back(ms); });
    }
    void TearDown() override {
        InstallPauseHook(previousPause_);
        InstallMatchPort(previous_);
        ScreenTest::TearDown();
    }

    TestClock clock;
    DialogScript script;
    std::vector<int> pauses;

private:
    std::shared_ptr<MatchPrompts> previous_;
    PauseHook previousPause_;
};
}  // namespace

TEST_F(MatchDialogsTest, TheCoachPicksHisKickerAndSeesTheOutcomeThroughThePause) {
    // A QPointer turns null when the dialog is destroyed, which lets the end of the test check how
    // long it lived.
    QPointer<TForm34> shown;
    int32_t picked = -1;
    script.Then([&](QDialog &dialog) {
        auto *form = qobject_cast<TForm34 *>(&dialog);
        shown = form;
        form->show();
        EXPECT_EQ(form->gridview1->RowCount(), 11);
        EXPECT_FALSE(form->bt1->isEnabled());
        QTest::mouseClick(form->bt1, Qt::LeftButton);  // nothing chosen yet
        ExpectKeysLeaveItOpen(form);
        ClickRow(form->gridview1, 0);  // the first row can be confirmed too
        EXPECT_TRUE(form->bt1->isEnabled());
        ClickRow(form->gridview1, 9);
        picked = form->gridview1->CellInt("id", 9);
        Shoot(form, "TForm34");
        QTest::mouseClick(form->bt1, Qt::LeftButton);
        EXPECT_FALSE(form->bt1->isVisible());
        EXPECT_TRUE(PlainText(form->info1).contains(LanguageString(461)));
        // The second text is due at 2,000 ms, reached here as 1,999 + 1, and the dialog ends after
        // 2,000 more.
        clock.Advance(1999);
        EXPECT_EQ(form->result(), QDialog::Rejected);
        clock.Advance(1);
        EXPECT_TRUE(PlainText(form->info1).contains(LanguageString(462)));
        clock.Advance(2000);
        return form->result();
    });
    // The queued answer runs inside this call. The second argument names the side that kicks: 1 is
    // home, and the test of a penalty against the coach passes 2 for away.
    const TKick kick = HumanPenalty(1, 1);
    EXPECT_EQ(script.seen, QStringList{"TForm34"});
    EXPECT_EQ(kick.Taker, picked);
    EXPECT_EQ(PenaltyTaker, picked);
    // The outcome stands in the dialog for the 2,500 ms pause, and the dialog goes with it.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    // An outcome has three wordings in a row: 463 to 465 for a goal, 466 to 468 otherwise. The
    // test accepts any of the three, as it does not fix which one is shown.
    const int32_t first = kick.Result == KickScored ? 463 : 466;
    const QString outcome = PlainText(shown->info1);
    EXPECT_TRUE(outcome == LanguageString(first) || outcome == LanguageString(first + 1) ||
                outcome == LanguageString(first + 2))
        << outcome.toStdString();
    EXPECT_EQ(pauses, std::vector<int>{2500});
    // The clock runs what is already due without moving on, then the posted deletions are sent by
    // hand because no event loop is running. Only after both is the pointer expected to be null.
    clock.Advance(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
}

TEST_F(MatchDialogsTest, TheLastPlayerOnThePitchCanStillTakeThePenalty) {
    LeaveOnThePitch(Home, 1);
    script.Then([&](QDialog &dialog) {
        auto *form = qobject_cast<TForm34 *>(&dialog);
        form->show();
        EXPECT_EQ(form->gridview1->RowCount(), 1);
        ClickRow(form->gridview1, 0);
        EXPECT_TRUE(form->bt1->isEnabled());
        QTest::mouseClick(form->bt1, Qt::LeftButton);
        clock.Advance(4000);
        return form->result();
    });
    const TKick kick = HumanPenalty(1, 1);
    EXPECT_EQ(kick.Taker, LineupOf(Home).Players[1]);
    clock.Advance(0);
}

TEST_F(MatchDialogsTest, APenaltyAgainstTheCoachsSideIsAnnouncedThenDecided) {
    // Fixing the taker makes the name on the label predictable; the coach is not asked to pick
    // anyone.
    Teams[Away].SetPieceTaker = LineupOf(Away).Players[10];
    script.Then([&](QDialog &dialog) {
        auto *form = qobject_cast<TForm54 *>(&dialog);
        form->show();
        EXPECT_EQ(PlainText(form->label2), PlayerName(Teams[Away].SetPieceTaker) + " " + LanguageString(461));
        ExpectKeysLeaveItOpen(form);
        Shoot(form, "TForm54");
        clock.Advance(2000);
        EXPECT_EQ(PlainText(form->label2), LanguageString(462));
        clock.Advance(2000);
        return form->result();
    });
    const TKick kick = HumanPenalty(1, 2);
    EXPECT_EQ(script.seen, QStringList{"TForm54"});
    EXPECT_EQ(kick.Taker, Teams[Away].SetPieceTaker);
    // A penalty against the coach's side holds its outcome for 2,000 ms, where his own penalty
    // holds it for 2,500.
    EXPECT_EQ(pauses, std::vector<int>{2000});
    clock.Advance(0);
}

TEST_F(MatchDialogsTest, TheCoachPicksTheInjuredPlayersSubstituteOrHasNobodyToPick) {
    QtMatchPrompts prompts;
    const TLineup &lineup = LineupOf(Home);
    const int32_t injured = lineup.Players[5];
    InjuryDialogRequest request{Home, injured, 1, InjurySubstituteCandidates(lineup, injured)};
    ASSERT_GE(request.Candidates.size(), 2u);
    script.Then([&](QDialog &dialog) {
        auto *form = qobject_cast<TForm53 *>(&dialog);
        form->show();
        EXPECT_TRUE(form->Label2->text().startsWith(PlayerName(injured) + " - "));
        EXPECT_TRUE(form->Label2->text().endsWith(" - Vila Serrana"));
        EXPECT_EQ(form->ListView1->RowCount(), static_cast<int>(request.Candidates.size()));
        EXPECT_FALSE(form->bt1->isEnabled());
        ExpectKeysLeaveItOpen(form);
        ClickRow(form->ListView1, 1);
        Shoot(form, "TForm53");
        QTest::mouseClick(form->bt1, Qt::LeftButton);
        return form->result();
    });
    // Rows follow the order of the candidates, so the click on row 1 must give Candidates[1].
    EXPECT_EQ(prompts.ChooseInjurySubstitute(request), request.Candidates[1]);

    request.Candidates.clear();
    script.Then([&](QDialog &dialog) {
        auto *form = qobject_cast<TForm53 *>(&dialog);
        form->show();
        EXPECT_EQ(form->ListView1->RowCount(), 0);
        // With nobody to choose, the button is enabled from the start; otherwise the coach could
        // not leave a dialog that ignores the keys.
        EXPECT_TRUE(form->bt1->isEnabled());
        QTest::mouseClick(form->bt1, Qt::LeftButton);
        return form->result();
    });
    EXPECT_EQ(prompts.ChooseInjurySubstitute(request), -1);
    // A dialog that ends without an answer leaves it to the computer.
    EXPECT_EQ(prompts.ChooseInjurySubstitute(request), ComputerDecides);
}

namespace {
// Plays the kicks of the shoot-out dialog to the end on the test clock.
int PlayKicks(TestClock &clock, QDialog &dialog, const QString &screenshot = {}) {
    auto *kicks = qobject_cast<TForm38 *>(&dialog);
    if (!kicks) return QDialog::Rejected;
    kicks->show();
    ExpectKeysLeaveItOpen(kicks);
    // The winner stays at ComputerDecides until the shoot-out is settled. The limit of 120,000 ms
    // on the test clock ends the wait if it never is.
    clock.AdvanceUntil([&] { return kicks->Outcome().Winner != ComputerDecides; }, 120000);
    if (!screenshot.isEmpty()) Shoot(kicks, screenshot);
    // The dialog ends some time after the shoot-out is decided, so the clock moves on before the
    // result is read; the picture is taken while the final score still stands.
    clock.Advance(1000);
    return kicks->result();
}
}  // namespace

TEST_F(MatchDialogsTest, TheCoachOrdersHisKickersThenWatchesTheShootout) {
    // The last two flags tell which sides a coach orders, home then away: here only the home side
    // is asked for its order.
    const ShootoutRequest request{2, 7, Home, Away, 1, true, false};
    // Home scores three, the away side misses three: decided after three rounds.
    ScriptedRandom random({0, 2, 0, 2, 0, 2});
    std::vector<int32_t> order;
    script
        .Then([&](QDialog &dialog) {
            auto *form = qobject_cast<TForm37 *>(&dialog);
            form->show();
            EXPECT_EQ(form->OrderingTeam(), Home);
            EXPECT_EQ(form->l1->RowCount(), 11);
            EXPECT_FALSE(form->btp->isEnabled());
            QTest::mouseClick(form->XiButton2, Qt::LeftButton);  // nobody chosen: nothing moves
            EXPECT_EQ(form->l2->RowCount(), 0);
            ClickRow(form->l1, 10);
            order.push_back(form->l1->CellInt("id", 10));
            QTest::mouseClick(form->XiButton2, Qt::LeftButton);
            EXPECT_EQ(form->l1->RowCount(), 10);
            const int32_t goalkeeper = form->l1->CellInt("id", 0);
            Shoot(form, "TForm37");
            // Moves the ten still waiting in l1 across to l2. The goalkeeper, first in l1, ends at
            // row 10, the last of eleven.
            QTest::mouseClick(form->bt1, Qt::LeftButton);
            EXPECT_EQ(form->l1->RowCount(), 0);
            EXPECT_EQ(form->l2->CellInt("id", 10), goalkeeper) << "the goalkeeper kicks last";
            for (int row = 1; row < form->l2->RowCount(); ++row) order.push_back(form->l2->CellInt("id", row));
            EXPECT_TRUE(form->btp->isEnabled());
            QTest::mouseClick(form->btp, Qt::LeftButton);  // plays the shoot-out
            EXPECT_EQ(form->result(), QDialog::Accepted);
            return form->result();
        })
        .Then([&](QDialog &dialog) {
            const int result = PlayKicks(clock, dialog, "TForm38");
            auto *kicks = qobject_cast<TForm38 *>(&dialog);
            // Three kicks each are enough: at 3-0 the away side has two of its five kicks left and
            // cannot catch up.
            EXPECT_EQ(kicks->l1->RowCount(), 3);
            EXPECT_EQ(kicks->l2->RowCount(), 3);
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(kicks->l1->CellText("nome", row), PlayerName(order[static_cast<std::size_t>(row)]));
                EXPECT_EQ(kicks->l1->CellText("resultado", row), LanguageString(485));
                EXPECT_EQ(kicks->l2->CellText("resultado", row), LanguageString(486));
            }
            EXPECT_EQ(kicks->l2->CellText("nome", 0), PlayerName(ComputerKickOrder(LineupOf(Away))[0]));
            EXPECT_EQ(kicks->pl1->text(), "3");
            EXPECT_EQ(PlainText(kicks->label6), "Vila Serrana " + LanguageString(487));
            return result;
        });
    const ShootoutOutcome outcome = MatchPort().PlayShootout(request);
    EXPECT_EQ(script.seen, (QStringList{"TForm37", "TForm38"}));
    // Winner is a side, 1 for home or 2 for away, and not the team index, which is 0 for home.
    EXPECT_EQ(outcome.Winner, 1);
    EXPECT_EQ(outcome.HomeGoals, 3);
    EXPECT_EQ(outcome.AwayGoals, 0);
}

TEST_F(MatchDialogsTest, TwoCoachesOrderInTurnAndASideWithOneKickerLeftCanBeConfirmed) {
    MakeHuman(Away);
    LeaveOnThePitch(Away, 1);
    const ShootoutRequest request{4, 3, Home, Away, 1, true, true};
    script
        .Then([&](QDialog &dialog) {
            auto *form = qobject_cast<TForm37 *>(&dialog);
            form->show();
            QTest::mouseClick(form->bt1, Qt::LeftButton);
            // Confirming the home order does not end the dialog: it starts again with the away
            // side's list, and the second press below finishes it.
            QTest::mouseClick(form->btp, Qt::LeftButton);  // the home order
            EXPECT_EQ(form->OrderingTeam(), Away);
            EXPECT_EQ(form->l2->RowCount(), 0);
            EXPECT_EQ(form->l1->RowCount(), 1);
            EXPECT_FALSE(form->btp->isEnabled());
            ClickRow(form->l1, 0);
            QTest::mouseClick(form->XiButton2, Qt::LeftButton);
            EXPECT_TRUE(form->btp->isEnabled());
            QTest::mouseClick(form->btp, Qt::LeftButton);
            return form->result();
        })
        .Then([&](QDialog &dialog) {
            auto *kicks = qobject_cast<TForm38 *>(&dialog);
            const int result = PlayKicks(clock, dialog);
            const QString lone = PlayerName(LineupOf(Away).Players[1]);
            // With one player left on the pitch, he takes each of his side's kicks, so his name
            // fills the list.
            for (int row = 0; row < kicks->l2->RowCount(); ++row) EXPECT_EQ(kicks->l2->CellText("nome", row), lone);
            return result;
        });
    const ShootoutOutcome outcome = MatchPort().PlayShootout(request);
    EXPECT_EQ(script.seen, (QStringList{"TForm37", "TForm38"}));
    ASSERT_TRUE(outcome.Winner == 1 || outcome.Winner == 2);
    EXPECT_NE(outcome.HomeGoals, outcome.AwayGoals);
}

TEST_F(MatchDialogsTest, AWatchedComputerShootoutNeedsNoOrder) {
    // SetUp gave the home side a coach; without him neither side has one and the order dialog is
    // skipped.
    Teams[Home].Human = 0;
    const ShootoutRequest request{6, 9, Home, Away, 1, false, false};
    script.Then([&](QDialog &dialog) { return PlayKicks(clock, dialog); });
    const ShootoutOutcome outcome = MatchPort().PlayShootout(request);
    EXPECT_EQ(script.seen, QStringList{"TForm38"});
    EXPECT_TRUE(outcome.Winner == 1 || outcome.Winner == 2);
    // A shoot-out dialog that does not run to its end leaves it to the computer.
    EXPECT_EQ(MatchPort().PlayShootout(request).Winner, ComputerDecides);
}
