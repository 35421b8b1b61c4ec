#pragma once
// Timers of the screens (the match clock, the event timer of the main window, the short timers
// of the dialogs). A tick never runs inside itself, during a blocking pause, or while a modal
// dialog other than the timer's own window holds the game: it is skipped (a single shot waits
// and fires once the way is clear).
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

class GameTimer : public QObject {
    Q_OBJECT
public:
    // The owner's window is the one a modal dialog must be for the timer to tick.
    explicit GameTimer(QWidget *owner);

    void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }
    void SetSingleShot(bool singleShot) { timer_.setSingleShot(singleShot); }
    // (Re)starts the timer with the given interval.
    void Start(int milliseconds);
    void Stop();
    bool IsActive() const { return timer_.isActive(); }
    int Interval() const { return timer_.interval(); }
    void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    // Whether a tick may run now (see above).
    bool MayTick() const;

private:
    void Fire();

    QWidget *owner_;
    QTimer timer_;
    std::function<void()> tick_;
    bool ticking_ = false;
    bool held_ = false;  // a single shot waits for the way to clear
};

// Runs `action` once after the given time, unless `context` is gone by then.
void RunOnce(QObject *context, int milliseconds, std::function<void()> action);
