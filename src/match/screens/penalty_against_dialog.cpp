/*
 * Names the taker of a computer side's penalty, announces the kick and then ends by itself. The
 * constructor shows the taker with the run-up text and starts Timer1; its tick puts up the kick
 * text and starts Timer2, whose tick accepts the dialog. ShowOutcome comes after that, on the same
 * object, and writes the result into the same label.
 */
#include "match/screens/penalty_against_dialog.h"

#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/record_display.h"

namespace {
constexpr int AnnouncementMs = 2000;
constexpr int TitleText = 458, RunUpText = 461, KickText = 462;
}  // namespace

TForm54::TForm54(const PenaltyDialogRequest &request, QWidget *parent) : GameForm(parent) {
    StyleMatchDialog(*this, 400, 150);
    label32 = AddDialogTitle(this, "label32", {10, 8, 380, 26}, LanguageString(TitleText));
    escudo = AddPictureBox(this, "escudo", {16, 46, 64, 64}, TeamCrest(request.KickingTeam));
    label2 = AddHtmlLabel(this, "label2", {92, 56, 296, 48}, {}, 11, Qt::white, true);
    Announce(PlayerName(request.Taker) + " " + LanguageString(RunUpText));

    Timer1 = new GameTimer(this);
    Timer1->SetSingleShot(true);
    Timer1->OnTick([this] {
        Announce(LanguageString(KickText));
        Timer2->Start(AnnouncementMs);
    });
    Timer2 = new GameTimer(this);
    Timer2->SetSingleShot(true);
    Timer2->OnTick([this] { accept(); });
    // Started last because the tick of Timer1 starts Timer2, which has to exist by then.
    Timer1->Start(AnnouncementMs);
}

void TForm54::Announce(const QString &text) { label2->SetHtml(Shadowed(text)); }

void TForm54::ShowOutcome(int32_t text) {
    Announce(LanguageString(text));
    ShowUntilTheGameGoesOn(*this);
}

bool TForm54::FormKeyDown(QKeyEvent *) { return true; }
