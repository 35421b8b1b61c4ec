// The main window's life: its opening for the day's first coach, the one-shot event timer, Play and
// the hand-over to the next coach or to the round screen.
#include "club/screens/main_window.h"

#include <QShowEvent>

#include "club/main_window_header.h"
#include "flow/main_window_day.h"
#include "platform/colours.h"
#include "platform/game_timers.h"
#include "platform/gradient_text_label.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_cursors.h"
#include "platform/screen_metrics.h"
#include "platform/screen_registry.h"
#include "state/tables.h"

namespace {
TForm13 *openWindow = nullptr;
// The first coach's between-round events run this long after the window opens.
constexpr int TurnEventsDelay = 500;
constexpr int HandCursor = 10;
}  // namespace

TForm13 *TForm13::Open() { return openWindow; }

TForm13::TForm13(const ScreenRequest &, QWidget *parent) : GameForm(parent) {
    setObjectName("TForm13");
    // Laid out for a screen 800 pixels wide; ScaleToScreen fits it to the screen.
    SetFixedFormSize(DesignWidth, 600);
    // The hand over the picture bar's zones and the clickable labels.
    ScreenCursors::Install(HandCursor, "cursor5");
    SetSwallowAltF4(true);
    SetKeyPreview(true);
    CreateControls();
    CreateMenus();
    ConnectCommands();
    ApplyLanguageTexts();
    ScaleToScreen();
    Timer1 = new GameTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->SetSingleShot(true);
    Timer1->OnTick([this] { Timer1Timer(); });
    handOverTimer_ = new GameTimer(this);
    handOverTimer_->SetSingleShot(true);
    handOverTimer_->OnTick([this] { HandOverScreen(*this, pendingHandOver_); });
    openWindow = this;

    const MainWindowOpening opening = OpenMainWindowDay();
    gridview1->SetSelectionColours(ToQColor(opening.Selection.Text), ToQColor(opening.Selection.Back));
    openingMorale_ = opening.OpeningMoralePicture;
    if (opening.Next.Screen != ScreenId::None) {
        // No coach's club plays today: the round screen follows as soon as the window is up.
        HandOver(opening.Next);
        return;
    }
    ShowTurn();
    Timer1->Start(TurnEventsDelay);
}

TForm13::~TForm13() {
    if (openWindow == this) openWindow = nullptr;
}

void TForm13::ShowTurn() {
    ++turnsShown_;
    RefreshHeader();
    FillSquadGrid();
    ShowNextMatch();
}

void TForm13::Timer1Timer() {
    const FirstTurnEvents events = RunFirstTurnEventsForWindow();
    if (!events.Ran) return;
    // The mail and the morale picture may have changed whatever the events answer; the squad
    // grid is filled again only when a player came or went, so the coach's selection stays.
    RefreshHeader();
    if (events.Redraw.RedrawCash) ShowCash();
    if (events.Redraw.RedrawSquad) FillSquadGrid();
}

void TForm13::btjogarClick() {
    const ScreenRequest lineup = PressPlay();
    const int before = turnsShown_;
    // The line-up screen opens over the window's owner: its Play opens the round screen there
    // when the day's last coach has played, and the window must not take the round screen with it
    // when it closes.
    const ScreenOutcome outcome = OpenScreen(lineup, parentWidget());
    if (outcome.Result != QDialog::Accepted || closing_) return;
    // The next coach's turn came to this window while the line-up screen was open (the registry
    // hands the main window's request to the open window); otherwise the day's turns are over.
    if (turnsShown_ == before) HandOver({});
}

void TForm13::HandOver(const ScreenRequest &next) {
    if (closing_) return;
    closing_ = true;
    if (openWindow == this) openWindow = nullptr;
    Timer1->Stop();
    pendingHandOver_ = next;
    if (next.Screen == ScreenId::None) {
        close();
        return;
    }
    // From the window's own handlers: the next screen opens and the window closes after them.
    handOverTimer_->Start(0);
}

void TForm13::showEvent(QShowEvent *event) {
    GameForm::showEvent(event);
    // Painted anew once the window is up: the name's gradient follows the colours set before.
    nometime->update();
}
