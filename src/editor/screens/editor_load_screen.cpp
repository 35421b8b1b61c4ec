/*
 * Loads the editor's tables behind a small progress window. The constructor builds the controls
 * and starts a one-shot timer; its tick runs the whole load on the interface thread, and the load
 * calls back into ShowProgress for the bar and the number. When it is done, skipped files are
 * reported, the main screen is opened and this window accepts.
 */
#include "editor/screens/editor_load_screen.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "editor/editor_load.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/message_boxes.h"
#include "platform/screen_registry.h"
#include "state/paths.h"

namespace {
constexpr int FormWidth = 360, FormHeight = 150;
constexpr int StartDelayMilliseconds = 100;

const char *const ProgressStyle =
    "QProgressBar { border: 1px solid rgb(150, 150, 150); background: rgb(20, 20, 20); color: white;"
    " text-align: center; }"
    "QProgressBar::chunk { background: rgb(40, 120, 220); }";
}  // namespace

TForm2::TForm2(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, Qt::black, SecondBackgroundTile);
    SetSwallowAltF4(true);
    label7 = AddLabel(this, "label7", {10, 12, FormWidth - 20, 22}, LanguageString(736),
                      {TitleYellow(), 12, true, Qt::AlignCenter});
    label6 = AddLabel(this, "label6", {10, 42, FormWidth - 20, 18}, LanguageString(737),
                      {Qt::white, 9, false, Qt::AlignCenter});
    barra = new QProgressBar(this);
    barra->setObjectName("barra");
    barra->setGeometry(20, 72, FormWidth - 40, 20);
    // A first estimate of the length; the load's callback replaces the maximum with its own total.
    barra->setRange(0, CountClubFiles(DataPath("teams")));
    barra->setValue(0);
    barra->setTextVisible(false);
    barra->setStyleSheet(ProgressStyle);
    TntLabel1 = AddLabel(this, "TntLabel1", {20, 108, 160, 18}, LanguageString(738), {Qt::white, 9});
    Label3 = AddLabel(this, "Label3", {180, 108, 80, 18}, "0", {Qt::white, 9, true});
    Timer1 = new GameTimer(this);
    Timer1->SetSingleShot(true);
    Timer1->OnTick([this] { Timer1Timer(); });
    Timer1->Start(StartDelayMilliseconds);
}

// The number trails the bar by one: for file 1 the bar stands at 1 and the label shows 0.
// repaint() draws at once instead of queuing, so the new state is on screen before the signal goes
// out.
void TForm2::ShowProgress(int file) {
    barra->setValue(file);
    Label3->setText(QString::number(file - 1));
    repaint();
    emit progressed(file);
    // The window keeps drawing while the load holds the one thread; the player cannot act.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm2::Timer1Timer() {
    Timer1->Stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EditorLoadReport loaded =
        LoadEditorTables(TheEditorTables(), [this](int32_t file, int32_t total) {
            barra->setMaximum(total);
            ShowProgress(file);
        });
    // Each override cursor must be matched by one restore. It is done before the message box,
    // which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!loaded.Skipped.empty())
        ShowMessageBox(QString::fromStdU16String(SkippedFilesText(loaded)), MessageIcon::Warning, this);
    // The main screen belongs to the start menu, as this window does; it hides the menu while open.
    OpenScreen({.Screen = ScreenId::TeamEditor}, parentWidget());
    // Reached once OpenScreen has returned. The main screen was given this window's parent, so it
    // does not depend on the window that closes here.
    accept();
}
