/*
 * Puts a bid for a player to the coach of the club that owns him and gives the answer as the
 * dialog result. The seller is not part of the request: it is looked up from the player's own row,
 * then used for both the crest and the coach's name. No game data is changed here.
 */
#include "club/screens/human_seller_dialog.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int TextQuestion = 527, TextBidsFor = 528, TextOffer = 529, TextAccept = 450, TextRefuse = 449;

// Player numbers start at 1, so 0 and below are not looked up; these and a player without a row
// give -1 for no club.
int32_t SellerOf(int32_t player) {
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    return p ? p->Team : -1;
}

// Goes from club to coach to name; a gap at either step gives an empty caption instead of a null
// row being read.
QString CoachOf(int32_t team) {
    const TTeam *club = RowAt(Teams, team);
    const TCoach *coach = club ? RowAt(Coaches, club->Coach) : nullptr;
    return coach ? RecordText(coach->Name) : QString();
}
}  // namespace

TForm49::TForm49(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 352, 265, DialogGreen());
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    const int32_t seller = SellerOf(request.Player);
    escudo = new QLabel(this);
    escudo->setObjectName("escudo");
    escudo->setGeometry(14, 14, 64, 64);
    const QPixmap crest = TeamCrest(seller);
    // The crest keeps its proportions inside the 64 by 64 box: one of 80 by 100 is scaled to 51 by
    // 64. A missing one leaves the label blank.
    if (!crest.isNull()) escudo->setPixmap(crest.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label2 = AddLabel(this, "Label2", {90, 16, 250, 22}, CoachOf(seller), {TitleYellow(), 11, true});
    AddLabel(this, "TntLabel1", {90, 42, 250, 34}, LanguageString(TextQuestion), {Qt::white, 9, false, Qt::AlignLeft, true});
    TntLabel2 = AddLabel(this, "TntLabel2", {14, 90, 324, 54},
                         TeamName(request.OtherTeam) + " " + LanguageString(TextBidsFor) + " " + PlayerName(request.Player),
                         {Qt::white, 10, true, Qt::AlignCenter, true});
    AddLabel(this, "TntLabel3", {14, 150, 236, 22}, LanguageString(TextOffer), {Qt::white, 10, true});
    Label5 = AddLabel(this, "Label5", {250, 150, 88, 22},
                      QString::fromStdU16String(FormatNumberWide(CurrencyToUnits(request.Amount))),
                      {TitleYellow(), 11, true, Qt::AlignRight | Qt::AlignVCenter});
    bt1 = AddButton(this, "bt1", {40, 206, 120, 32}, LanguageString(TextAccept));
    bt2 = AddButton(this, "bt2", {192, 206, 120, 32}, LanguageString(TextRefuse));
    bt2->SetColours(QColor(180, 70, 55), QColor(110, 25, 20));
    connect(bt1, &GradientButton::clicked, this, &QDialog::accept);
    connect(bt2, &GradientButton::clicked, this, &QDialog::reject);
}
