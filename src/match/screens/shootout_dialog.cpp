/*
 * Plays a shoot-out as a chain of single-shot timers, so that one step at a time is pending.
 * StepUp adds a row for the next kicker and starts the kick timer; TakeKick has kicks_ decide the
 * kick, writes the result into that row and passes the turn to the other side. The chain ends when
 * kicks_ has a winner: NameWinner stores the outcome and starts the timer that accepts the dialog.
 */
#include "match/screens/shootout_dialog.h"

#include <QLabel>

#include "match/engine_access.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"

namespace {
constexpr int TitleText = 479;
constexpr int StepUpMs = 1000, KickMs = 1500, WinnerMs = 1000;

// A human side's order passes through unchanged, even if it is empty. A computer side without a
// team record or lineup gets a value-initialised order.
KickOrder OrderOf(int32_t team, bool human, const KickOrder &chosen) {
    if (human) return chosen;
    const TTeam *t = TeamRecord(team);
    const TLineup *lineup = t ? LineupRow(t->LineupIndex) : nullptr;
    return lineup ? ComputerKickOrder(*lineup) : KickOrder{};
}

// The timer comes back unstarted and fires once per Start, so each step must start the next one or
// the shoot-out stops.
GameTimer *Step(QWidget *owner, std::function<void()> action) {
    auto *timer = new GameTimer(owner);
    timer->SetSingleShot(true);
    timer->OnTick(std::move(action));
    return timer;
}

NxGrid *KickList(QWidget *parent, const QString &name, const QRect &geometry) {
    NxGrid *list = AddListGrid(parent, name, geometry);
    list->AddColumn("nome", GridColumnKind::Text);
    list->AddColumn("resultado", GridColumnKind::Text);
    list->SetColumnWidth("resultado", 80);
    StretchListColumn(list, "nome");
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}
}  // namespace

TForm38::TForm38(const ShootoutRequest &request, const KickOrder &homeOrder, const KickOrder &awayOrder,
                 QWidget *parent)
    : GameForm(parent),
      request_(request),
      kicks_(OrderOf(request.HomeTeam, request.HomeHuman, homeOrder),
             OrderOf(request.AwayTeam, request.AwayHuman, awayOrder)) {
    StyleMatchDialog(*this, 480, 380);
    label7 = AddDialogTitle(this, "label7", {10, 8, 460, 26}, LanguageString(TitleText));
    escudo1 = AddPictureBox(this, "escudo1", {14, 40, 40, 40}, TeamCrest(request.HomeTeam));
    escudo2 = AddPictureBox(this, "escudo2", {426, 40, 40, 40}, TeamCrest(request.AwayTeam));
    Label1 = AddLabel(this, "Label1", {58, 50, 150, 20}, TeamName(request.HomeTeam), {Qt::white, 10, true});
    Label2 = AddLabel(this, "Label2", {272, 50, 150, 20}, TeamName(request.AwayTeam),
                      {Qt::white, 10, true, Qt::AlignRight | Qt::AlignVCenter});
    pl1 = AddLabel(this, "pl1", {206, 44, 30, 30}, "0", {TitleYellow(), 16, true, Qt::AlignCenter});
    pl2 = AddLabel(this, "pl2", {244, 44, 30, 30}, "0", {TitleYellow(), 16, true, Qt::AlignCenter});
    l1 = KickList(this, "l1", {10, 88, 226, 236});
    l2 = KickList(this, "l2", {244, 88, 226, 236});
    label6 = AddHtmlLabel(this, "label6", {10, 334, 460, 30}, {}, 12, Qt::white, true);

    // The cycle is Timer3, Timer1, Timer4, Timer2 and back to Timer3. One kick takes 1,000 + 1,500
    // = 2,500 ms, so ten kicks last about 25 seconds.
    Timer3 = Step(this, [this] { StepUp(1); });
    Timer1 = Step(this, [this] { TakeKick(1); });
    Timer4 = Step(this, [this] { StepUp(2); });
    Timer2 = Step(this, [this] { TakeKick(2); });
    Timer5 = Step(this, [this] { accept(); });
    Timer3->Start(StepUpMs);
}

void TForm38::StepUp(int32_t side) {
    NxGrid *list = side == 1 ? l1 : l2;
    const int row = list->AddRow();
    list->SetCell("nome", row, PlayerName(kicks_.NextKicker(side)));
    list->scrollToBottom();
    (side == 1 ? Timer1 : Timer2)->Start(KickMs);
}

void TForm38::TakeKick(int32_t side) {
    // Kick comes before the goals and the winner are read, as both must include this kick. The
    // last row is the one StepUp added for this kicker.
    const bool scored = kicks_.Kick(side);
    NxGrid *list = side == 1 ? l1 : l2;
    list->SetCell("resultado", list->RowCount() - 1, LanguageString(scored ? ShootoutScoredText : ShootoutMissedText));
    (side == 1 ? pl1 : pl2)->setText(QString::number(kicks_.Goals(side)));
    // The winner is checked after each kick, not each pair, so the shoot-out can end before side 2
    // answers.
    if (kicks_.Winner() != 0) NameWinner();
    else (side == 1 ? Timer4 : Timer3)->Start(StepUpMs);
}

void TForm38::NameWinner() {
    const int32_t winner = kicks_.Winner();
    // Set before Timer5 closes the dialog, so the outcome is there once it is accepted. The winner
    // is a side, not a team: 2 with goals 4 and 5 gives {2, 4, 5} and names AwayTeam.
    outcome_ = {winner, kicks_.Goals(1), kicks_.Goals(2)};
    const int32_t team = winner == 1 ? request_.HomeTeam : request_.AwayTeam;
    label6->SetHtml(CentredShadowed(TeamName(team) + " " + LanguageString(ShootoutWinnerText)));
    Timer5->Start(WinnerMs);
}
