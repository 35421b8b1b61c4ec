/*
 * Checks how modal windows and pauses are answered without a player, and how they hold game timers
 * back. A ScopedModalHook stands in for a dialog's own loop: its function gets the dialog, and
 * what it returns becomes the answer, while a second function can take over pauses. A GameTimer
 * belongs to a widget and may not tick while another window's dialog or a pause is running. The
 * timers are tried on Qt's event loop and on a TestClock, which fires them as it is advanced.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include "platform/game_timers.h"
#include "platform/message_boxes.h"
#include "platform/modal_runner.h"
#include "platform/qt_interaction.h"

namespace {
// Answers every message box with a fixed button and remembers what it was asked.
struct ScriptedAnswers {
    MessageButton answer = MessageButton::Yes;
    QStringList texts;
    std::vector<int> depths;

    // The hook keeps a pointer to this object, so the object must outlive it. `answer` is read at
    // each call, so a test can change it between two boxes.
    ModalHook Hook() {
        return [this](QDialog &dialog) {
            auto *box = qobject_cast<GameMessageBox *>(&dialog);
            texts << (box ? box->Text() : dialog.windowTitle());
            depths.push_back(ModalDepth());
            return int(answer);
        };
    }
};
}  // namespace

TEST(ModalRunner, AScriptedHookAnswersEveryBoxWithoutBlocking) {
    ScriptedAnswers script;
    ScopedModalHook hook(script.Hook());
    ShowMessageBox("Error saving", MessageIcon::Error);
    EXPECT_TRUE(AskYesNo("Delete file?"));
    script.answer = MessageButton::No;
    EXPECT_FALSE(AskYesNo("Delete file?"));
    EXPECT_EQ(script.texts, (QStringList{"Error saving", "Delete file?", "Delete file?"}));
    // The depth is 1 while the hook runs and back to 0 after it, so boxes opened one after another
    // do not add up.
    EXPECT_EQ(script.depths, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ModalDepth(), 0);
}

TEST(ModalRunner, TheQtPortAsksThroughTheSameRunner) {
    ScriptedAnswers script;
    int pausedFor = 0;
    // The second function gets the length of the pause in place of a real wait, so Pause(2500)
    // returns at once.
    ScopedModalHook hook(script.Hook(), [&](int ms) { pausedFor += ms; });
    QtInteraction port;
    port.ShowMessage(u"Você foi demitido");
    script.answer = MessageButton::No;
    EXPECT_FALSE(port.Confirm(u"Aceitar?"));
    port.Pause(2500);
    EXPECT_EQ(script.texts, (QStringList{"Você foi demitido", "Aceitar?"}));
    EXPECT_EQ(pausedFor, 2500);
}

TEST(ModalRunner, APauseKeepsTheEventLoopRunningAndHoldsGameTimers) {
    QWidget screen;
    GameTimer clock(&screen);
    // mayTickInPause starts as true, so a false can only have come from the lambda run during the
    // pause.
    bool posted = false, mayTickInPause = true;
    QTimer::singleShot(0, [&] {
        posted = true;
        mayTickInPause = clock.MayTick();
    });
    RunBlockingPause(30);
    EXPECT_TRUE(posted);  // a sleeping thread would not have run it
    EXPECT_FALSE(mayTickInPause);
    EXPECT_TRUE(clock.MayTick());
}

TEST(GameTimers, ATimerTicksOnlyUnderItsOwnModalWindow) {
    QWidget roundScreen;
    QDialog dialog;
    GameTimer matchClock(&roundScreen);
    GameTimer dialogTimer(&dialog);
    // Has to be set before show, as Qt does not apply it to a window already visible.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_FALSE(matchClock.MayTick());
    EXPECT_TRUE(dialogTimer.MayTick());
    dialog.hide();
    EXPECT_TRUE(matchClock.MayTick());

    // A tick that opens a pause does not run again inside it.
    int ticks = 0;
    // Starts as true, so the check below fails if the tick never runs.
    bool nestedAllowed = true;
    matchClock.OnTick([&] {
        ++ticks;
        nestedAllowed = matchClock.MayTick();
    });
    matchClock.SetSingleShot(true);
    matchClock.Start(0);
    QDeadlineTimer giveUp(5000);  // a guard against a hang, not a measurement
    while (ticks == 0 && !giveUp.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(nestedAllowed);
}

TEST(GameTimers, ATestClockFiresTheDueTimersInTheirOrderWithoutWaiting) {
    QWidget screen;
    TestClock clock;
    GameTimer repeating(&screen), once(&screen);
    std::string fired;
    repeating.OnTick([&] { fired += 'r'; });
    once.OnTick([&] { fired += 'o'; });
    once.SetSingleShot(true);
    repeating.Start(100);
    once.Start(250);
    clock.Advance(300);
    // The repeating timer fires at 100 and 200, the single shot at 250, and the repeating one
    // again at 300: a timer due exactly at the end of the advance still fires.
    EXPECT_EQ(fired, "rror");
    EXPECT_EQ(clock.Now(), 300);
    EXPECT_FALSE(once.IsActive());
    // Set at 300, so the next tick is due at 1300. Advancing 999 stops at 1299, one short, and the
    // 10 allowed below reach it.
    repeating.SetInterval(1000);  // counts from now
    clock.Advance(999);
    EXPECT_EQ(fired, "rror");
    EXPECT_TRUE(clock.AdvanceUntil([&] { return fired.size() == 5; }, 10));
    repeating.Stop();
    EXPECT_FALSE(clock.AdvanceUntil([] { return false; }, 5000));  // nothing left to fire
}

TEST(GameTimers, ADialogAnsweredByAHookHoldsTheOtherWindowsTimers) {
    QWidget screen;
    QDialog dialog;
    TestClock clock;
    GameTimer screenClock(&screen), dialogTimer(&dialog);
    std::string fired;
    screenClock.OnTick([&] { fired += 's'; });
    dialogTimer.OnTick([&] { fired += 'd'; });
    screenClock.SetSingleShot(true);
    dialogTimer.SetSingleShot(true);
    // Both timers start inside the dialog, due after 50 and 100; advancing 200 passes both, yet
    // only the dialog's own may fire.
    ScopedModalHook hook([&](QDialog &) {
        screenClock.Start(50);
        dialogTimer.Start(100);
        clock.Advance(200);
        return int(QDialog::Accepted);
    });
    RunModal(dialog);
    EXPECT_EQ(fired, "d");  // the screen's single shot waited for the dialog
    // The shot held back is not lost and does not start its 50 over again: 20 are enough once the
    // dialog has closed.
    clock.Advance(20);
    EXPECT_EQ(fired, "ds");
}
