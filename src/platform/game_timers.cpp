#include "platform/game_timers.h"

#include <QApplication>
#include <QWidget>

#include "platform/modal_runner.h"

namespace {
// How soon a held-back single shot looks again.
constexpr int RetryMilliseconds = 20;
}  // namespace

GameTimer::GameTimer(QWidget *owner) : QObject(owner), owner_(owner) {
    connect(&timer_, &QTimer::timeout, this, &GameTimer::Fire);
}

void GameTimer::Start(int milliseconds) {
    held_ = false;
    timer_.start(milliseconds);
}

void GameTimer::Stop() {
    held_ = false;
    timer_.stop();
}

bool GameTimer::MayTick() const {
    if (ticking_ || IsBlockingPauseRunning()) return false;
    QWidget *modal = QApplication::activeModalWidget();
    return !modal || (owner_ && modal == owner_->window());
}

void GameTimer::Fire() {
    if (!MayTick()) {
        if (timer_.isSingleShot() && !ticking_) {
            held_ = true;
            QTimer::singleShot(RetryMilliseconds, this, [this] {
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

void RunOnce(QObject *context, int milliseconds, std::function<void()> action) {
    QTimer::singleShot(milliseconds, context, std::move(action));
}
