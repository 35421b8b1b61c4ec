#pragma once
// The world build's window (TForm12): a small window on top of everything with a progress bar. Its
// timer runs the build once, half a second after the window appears, and then opens the game's
// first screen; until that screen exists, a notice says the world is ready and the start menu
// (the window's parent) comes back.
#include "platform/game_form.h"
#include "season/new_game.h"

class GameTimer;
class QLabel;
class QProgressBar;

class TForm12 : public GameForm {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);

    // The timer's one tick: the build, then the first screen, then the window closes.
    void Timer1Timer();
    // What the build answered (empty until it ran).
    const WorldBuildResult &Result() const { return result_; }

    QLabel *label1 = nullptr;
    QProgressBar *progress = nullptr;
    GameTimer *Timer1 = nullptr;

signals:
    // The progress bar was moved to a point of the build (and painted).
    void progressed(int position);

private:
    void ShowProgress(int position);
    void OpenFirstScreen();
    // The build window's parent is the start menu, as the other new-game screens' is.
    void ShowStartMenuAgain();

    WorldBuildResult result_;
};
