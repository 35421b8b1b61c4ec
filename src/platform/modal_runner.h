#pragma once
// Every modal dialog of the game runs through RunModal, and every blocking pause through
// RunBlockingPause, so that tests can answer dialogs and skip pauses without anything blocking,
// and so that timers can tell when a dialog or a pause holds the game (game_timers.h).
#include <functional>

class QDialog;

// Answers a dialog in place of running it; returns what exec() would have returned.
using ModalHook = std::function<int(QDialog &)>;
// Stands in for a pause of that many milliseconds.
using PauseHook = std::function<void(int)>;

// Runs a dialog modally (exec()) or hands it to the installed hook; returns its result.
int RunModal(QDialog &dialog);
// Installs a hook (an empty one restores exec()) and returns the previous one.
ModalHook InstallModalHook(ModalHook hook);
// Installs a pause hook (an empty one restores the real pause) and returns the previous one.
PauseHook InstallPauseHook(PauseHook hook);
// How many dialogs RunModal is running now.
int ModalDepth();
// The dialog RunModal started last and is still running (run by exec() or answered by a hook);
// nullptr when none.
QDialog *InnermostModalDialog();

// Waits the given time in a local event loop: windows repaint, user input waits, game timers do
// not tick. The thread never sleeps.
void RunBlockingPause(int milliseconds);
// Whether a blocking pause is running.
bool IsBlockingPauseRunning();

// Installs hooks for the life of a scope (tests), then puts the previous ones back.
class ScopedModalHook {
public:
    explicit ScopedModalHook(ModalHook hook, PauseHook pause = [](int) {});
    ~ScopedModalHook();
    ScopedModalHook(const ScopedModalHook &) = delete;
    ScopedModalHook &operator=(const ScopedModalHook &) = delete;

private:
    ModalHook previousModal_;
    PauseHook previousPause_;
};
