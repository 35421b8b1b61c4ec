#include "match/screens/penalty_against_dialog.h"

#include <QLabel>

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
    StyleForm(*this, 400, 150, DialogGreen());
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    label32 = AddHtmlLabel(this, "label32", {10, 8, 380, 26}, CentredShadowed(LanguageString(TitleText)), 13,
                           TitleYellow());
    escudo = new QLabel(this);
    escudo->setObjectName("escudo");
    escudo->setGeometry(16, 46, 64, 64);
    escudo->setScaledContents(true);
    escudo->setPixmap(TeamCrest(request.KickingTeam));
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
    Timer1->Start(AnnouncementMs);
}

void TForm54::Announce(const QString &text) { label2->SetHtml(Shadowed(text)); }

void TForm54::ShowOutcome(int32_t text) {
    Announce(LanguageString(text));
    ShowUntilTheGameGoesOn(*this);
}

bool TForm54::FormKeyDown(QKeyEvent *) { return true; }
