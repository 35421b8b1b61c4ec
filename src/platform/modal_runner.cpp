/*
 * Runs dialogs and pauses either for real or through an installed hook, and tracks them while they
 * run. The hooks, the two depth counters and the list of dialogs are shared by all calls without
 * locking, so this belongs on the GUI thread. Scope objects update the counters and the list,
 * which lets nested runs unwind in order.
 */
#include "platform/modal_runner.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <utility>
#include <vector>

namespace {
// A static inside the function is ready at its first use, even during static initialisation
// elsewhere.
ModalHook &CurrentModalHook() {
    static ModalHook hook;
    return hook;
}
PauseHook &CurrentPauseHook() {
    static PauseHook hook;
    return hook;
}
int modalDepth = 0;
int pauseDepth = 0;
std::vector<QDialog *> runningDialogs;

// Counts a running dialog or pause for as long as it runs, also when it throws.
class DepthCount {
public:
    explicit DepthCount(int &depth) : depth_(depth) { ++depth_; }
    ~DepthCount() { --depth_; }

private:
    int &depth_;
};

// Keeps the dialog on the list of running dialogs while it runs, also when it throws.
class RunningDialog {
public:
    explicit RunningDialog(QDialog &dialog) { runningDialogs.push_back(&dialog); }
    // Nested runs end in reverse order, so the last entry is this object's own dialog.
    ~RunningDialog() { runningDialogs.pop_back(); }
};
}  // namespace

int RunModal(QDialog &dialog) {
    DepthCount count(modalDepth);
    RunningDialog running(dialog);
    // The hook is copied before the call, so it may install another hook while running without
    // destroying itself.
    if (ModalHook hook = CurrentModalHook()) return hook(dialog);
    return dialog.exec();
}

ModalHook InstallModalHook(ModalHook hook) { return std::exchange(CurrentModalHook(), std::move(hook)); }

PauseHook InstallPauseHook(PauseHook hook) { return std::exchange(CurrentPauseHook(), std::move(hook)); }

int ModalDepth() { return modalDepth; }

QDialog *InnermostModalDialog() { return runningDialogs.empty() ? nullptr : runningDialogs.back(); }

void RunBlockingPause(int milliseconds) {
    DepthCount count(pauseDepth);
    if (PauseHook hook = CurrentPauseHook()) {
        hook(milliseconds);
        return;
    }
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool IsBlockingPauseRunning() { return pauseDepth > 0; }

ScopedModalHook::ScopedModalHook(ModalHook hook, PauseHook pause)
    : previousModal_(InstallModalHook(std::move(hook))), previousPause_(InstallPauseHook(std::move(pause))) {}

ScopedModalHook::~ScopedModalHook() {
    InstallModalHook(std::move(previousModal_));
    InstallPauseHook(std::move(previousPause_));
}
