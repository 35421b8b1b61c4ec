#include "season/screens/world_build_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "flow/new_game_start.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/screen_registry.h"
#include "state/language.h"

namespace {
constexpr int FormWidth = 358, FormHeight = 94;
constexpr int StartDelayMilliseconds = 500;
// The notice shown in place of the game's first screen while that screen is still to come.
constexpr int WorldReadyText = 43;

const char *const ProgressStyle =
    "QProgressBar { border: 1px solid rgb(150, 200, 120); border-radius: 3px; background: rgb(10, 48, 34);"
    " color: white; text-align: center; }"
    "QProgressBar::chunk { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    " stop: 0 rgb(120, 200, 110), stop: 1 rgb(24, 110, 40)); }";
}  // namespace

TForm12::TForm12(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen(), SecondBackgroundTile);
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    setCursor(Qt::WaitCursor);
    label1 = AddLabel(this, "label1", {12, 12, FormWidth - 24, 30}, LanguageString(46),
                      {TitleYellow(), 9, true, Qt::AlignCenter, true});
    progress = new QProgressBar(this);
    progress->setObjectName("progress");
    progress->setGeometry(16, 52, FormWidth - 32, 24);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setStyleSheet(ProgressStyle);
    Timer1 = new GameTimer(this);
    Timer1->SetSingleShot(true);
    Timer1->OnTick([this] { Timer1Timer(); });
    Timer1->Start(StartDelayMilliseconds);
}

void TForm12::ShowProgress(int position) {
    progress->setValue(position);
    progress->repaint();
    emit progressed(position);
    // The window keeps drawing while the build holds the one thread; the player cannot act.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm12::Timer1Timer() {
    Timer1->Stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    result_ = BuildNewGameWorld([this](int32_t position) { ShowProgress(position); });
    QApplication::restoreOverrideCursor();
    OpenFirstScreen();
    accept();
}

void TForm12::ShowStartMenuAgain() {
    if (parentWidget()) parentWidget()->window()->show();
}

void TForm12::OpenFirstScreen() {
    if (!result_.Built) {
        OpenScreen({.Screen = ScreenId::Message, .Text = result_.Error}, this);
        ShowStartMenuAgain();
        return;
    }
    if (FindScreenEntry(result_.First.Screen)) {
        OpenScreen(result_.First, parentWidget());
        return;
    }
    // The main window and the round screen are still to come: the world stays in the tables and the
    // player goes back to the start menu.
    OpenScreen({.Screen = ScreenId::Message, .Text = GetLanguageText(WorldReadyText)}, this);
    ShowStartMenuAgain();
}
