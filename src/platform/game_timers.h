#pragma once
// Timers of the screens (the match clock, the event timer of the main window, the short timers
// of the dialogs). A tick never runs inside itself, during a blocking pause, or while a modal
// dialog other than the timer's own window holds the game: it is skipped (a single shot waits
// and fires once the way is clear).
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class QDialog;
class QWidget;

class GameTimer : public QObject {
    Q_OBJECT
public:
    // The owner's window is the one a modal dialog must be for the timer to tick.
    explicit GameTimer(QWidget *owner);
    ~GameTimer() override;

    void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }
    void SetSingleShot(bool singleShot) { timer_.setSingleShot(singleShot); }
    // (Re)starts the timer with the given interval.
    void Start(int milliseconds);
    void Stop();
    bool IsActive() const;
    int Interval() const { return timer_.interval(); }
    // A running timer starts counting the new interval from now, as a QTimer does.
    void SetInterval(int milliseconds);
    // Whether a tick may run now (see above).
    bool MayTick() const;

private:
    friend class TestClock;
    void Fire();
    void Arm(int milliseconds);

    QWidget *owner_;
    QTimer timer_;
    std::function<void()> tick_;
    bool ticking_ = false;
    bool held_ = false;  // a single shot waits for the way to clear
    // On a test clock: whether the timer runs, when it falls due, and the order it was armed in.
    bool testActive_ = false;
    int64_t due_ = 0;
    uint64_t armed_ = 0;
};

// Time for tests. While a TestClock lives, every game timer started runs on it instead of real
// time, and Advance fires the timers that fall due in the order real time would fire them, each
// under the rules above; nothing waits. Create it before the screens whose timers it drives.
class TestClock {
public:
    TestClock();
    ~TestClock();
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    // Moves the clock on, firing every timer that falls due on the way (a dialog opened by a tick
    // may move it on further from inside).
    void Advance(int milliseconds);
    // Moves on from one due timer to the next until `done` holds; false when no timer is left to
    // fire or `limitMilliseconds` pass first.
    bool AdvanceUntil(const std::function<bool()> &done, int64_t limitMilliseconds);
    int64_t Now() const;

private:
    GameTimer *NextDue(int64_t until) const;
    bool FireNext(int64_t until);
};

// Shows a dialog whose modal run has ended once more, still modal, until the game goes on: it
// closes and frees itself at the first moment that no pause or other dialog holds the game. So a
// dialog's last words (the outcome of a penalty) stay on screen through the pause that follows.
void ShowUntilTheGameGoesOn(QDialog &dialog);

// Runs `action` once after the given time, unless `context` is gone by then.
void RunOnce(QObject *context, int milliseconds, std::function<void()> action);
