#pragma once
// The team editor's loading screen (TForm2): a black window with the progress of the club files
// read and the running number of the file being read. Its one-shot timer loads every club and
// national-team file once the window has been painted, names the files it had to skip, then opens
// the editor's main screen (which belongs to the start menu, this window's parent) and closes.
#include "platform/game_form.h"

class GameTimer;
class QLabel;
class QProgressBar;

class TForm2 : public GameForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // The timer's one tick: the load, the message about skipped files, the main screen.
    void Timer1Timer();

    QLabel *label7 = nullptr;    // title
    QLabel *label6 = nullptr;    // "loading, please wait"
    QProgressBar *barra = nullptr;
    QLabel *TntLabel1 = nullptr;  // "club file:"
    QLabel *Label3 = nullptr;     // the running number
    GameTimer *Timer1 = nullptr;

signals:
    // The bar was moved to club file k (1-based) and painted.
    void progressed(int file);

private:
    void ShowProgress(int file);
};
