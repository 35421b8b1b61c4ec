/*
 * Runs the screens' ticks on real QTimers or, while a TestClock lives, on a simulated time. Both
 * ways end in Fire, which asks MayTick before calling the tick, so tests meet the same holding
 * rules as the game. Timers enter a shared list when built and leave it when destroyed; the test
 * clock searches that list for the next one due.
 */
#include "platform/game_timers.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/modal_runner.h"

namespace {
// How soon a held-back single shot looks again.
constexpr int RetryMilliseconds = 20;

std::vector<GameTimer *> &LiveTimers() {
    static std::vector<GameTimer *> timers;
    return timers;
}

struct TestTime {
    int64_t now = 0;
    uint64_t armings = 0;
};
// Null means real time. All timers share this pointer, so one TestClock may live at a time.
TestTime *testTime = nullptr;
}  // namespace

GameTimer::GameTimer(QWidget *owner) : QObject(owner), owner_(owner) {
    connect(&timer_, &QTimer::timeout, this, &GameTimer::Fire);
    LiveTimers().push_back(this);
}

GameTimer::~GameTimer() { std::erase(LiveTimers(), this); }

void GameTimer::Arm(int milliseconds) {
    if (!testTime) {
        timer_.start(milliseconds);
        return;
    }
    // The QTimer is not started here; it just keeps the interval for Interval() and for re-arming.
    timer_.setInterval(milliseconds);
    testActive_ = true;
    due_ = testTime->now + std::max(0, milliseconds);
    // The arming number settles ties: of two timers due at 40, the one armed first fires first.
    armed_ = ++testTime->armings;
}

void GameTimer::Start(int milliseconds) {
    held_ = false;
    Arm(milliseconds);
}

void GameTimer::Stop() {
    held_ = false;
    testActive_ = false;
    timer_.stop();
}

bool GameTimer::IsActive() const { return testActive_ || timer_.isActive(); }

void GameTimer::SetInterval(int milliseconds) {
    if (IsActive()) Arm(milliseconds);
    else timer_.setInterval(milliseconds);
}

bool GameTimer::MayTick() const {
    // A timer without an owner has no window of its own, so any modal dialog holds it back.
    if (ticking_ || IsBlockingPauseRunning()) return false;
    QWidget *window = owner_ ? owner_->window() : nullptr;
    // A dialog that a hook answers in place of exec() holds the game as a modal one would.
    if (QDialog *running = InnermostModalDialog(); running && running != window) return false;
    QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

void GameTimer::Fire() {
    if (!MayTick()) {
        // A repeating timer just loses this tick, since its next one comes anyway. A single shot
        // has no next one and must try again, unless it fell due inside its own tick.
        if (timer_.isSingleShot() && !ticking_) {
            held_ = true;
            if (testTime) Arm(RetryMilliseconds);
            else
                QTimer::singleShot(RetryMilliseconds, this, [this] {
                    // Start and Stop clear held_, which cancels a retry already on its way.
                    if (held_) Fire();
                });
        }
        return;
    }
    held_ = false;
    if (!tick_) return;
    ticking_ = true;
    tick_();
    ticking_ = false;
}

TestClock::TestClock() { testTime = new TestTime; }

TestClock::~TestClock() {
    for (GameTimer *timer : LiveTimers()) timer->testActive_ = false;
    delete testTime;
    testTime = nullptr;
}

int64_t TestClock::Now() const { return testTime->now; }

GameTimer *TestClock::NextDue(int64_t until) const {
    GameTimer *next = nullptr;
    for (GameTimer *timer : LiveTimers()) {
        if (!timer->testActive_ || timer->due_ > until) continue;
        if (!next || std::pair(timer->due_, timer->armed_) < std::pair(next->due_, next->armed_)) next = timer;
    }
    return next;
}

bool TestClock::FireNext(int64_t until) {
    GameTimer *timer = NextDue(until);
    if (!timer) return false;
    testTime->now = std::max(testTime->now, timer->due_);
    // Disarmed or re-armed before the tick runs, so a Stop or Start made inside the tick has the
    // last word. A timer started at 0 with interval 0 fires at 0, 1, 2, 3, 4 and 5 during
    // Advance(5), then the loop ends.
    if (timer->timer_.isSingleShot()) timer->testActive_ = false;
    else timer->Arm(std::max(1, timer->Interval()));  // a zero interval still lets time pass
    timer->Fire();
    return true;
}

void TestClock::Advance(int milliseconds) {
    const int64_t until = testTime->now + std::max(0, milliseconds);
    while (FireNext(until)) {
    }
    // The max keeps time from running backwards when a tick has advanced the clock further from
    // inside.
    testTime->now = std::max(testTime->now, until);
}

bool TestClock::AdvanceUntil(const std::function<bool()> &done, int64_t limitMilliseconds) {
    const int64_t until = testTime->now + std::max<int64_t>(0, limitMilliseconds);
    // The condition is tested before each firing, so one that already holds fires nothing. On
    // failure the clock stays at the last firing instead of moving to the limit.
    while (!done())
        if (!FireNext(until)) return false;
    return true;
}

void ShowUntilTheGameGoesOn(QDialog &dialog) {
    // The dialog is deleted on close, so it must be created with new.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // Owned by the dialog, the timer is not held by the dialog's own modality and dies with it.
    // Its zero delay is stretched by the retries in Fire while something else holds the game.
    auto *closer = new GameTimer(&dialog);
    closer->SetSingleShot(true);
    closer->OnTick([&dialog] { dialog.close(); });
    closer->Start(0);
}

void RunOnce(QObject *context, int milliseconds, std::function<void()> action) {
    // A plain QTimer shot: neither MayTick nor a TestClock governs it.
    QTimer::singleShot(milliseconds, context, std::move(action));
}
