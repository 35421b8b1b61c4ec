/*
 * Builds the retirement dialog and the notice about a departed veteran. In the first, the coach
 * enters a name and position for the replacement; the click handler passes them to
 * RetireWithReplacement and closes the dialog only when that reports success. The id of the new
 * youth is then kept for whoever opened the dialog. The notice merely shows a name and closes.
 */
#include "club/screens/retirement_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "club/club_rows.h"
#include "club/retirement.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "state/codepage.h"
#include "state/language.h"

namespace {
constexpr int RetireWidth = 400, RetireHeight = 270;
constexpr int NoticeWidth = 340, NoticeHeight = 170;
// A player's name holds 20 characters; the box takes no more.
constexpr int NameCapacity = 20;

// An id without a player row gives an empty string, so the dialogs can still be laid out. Names
// are stored in code page 1252 and converted for Qt.
QString PlayerName(int32_t player) {
    const TPlayer *row = PlayerRow(player);
    return row ? QString::fromStdU16String(Cp1252ToUtf16(row->Name.view())) : QString();
}
}  // namespace

TForm48::TForm48(const ScreenRequest &request, QWidget *parent) : GameForm(parent), player_(request.Player) {
    StyleForm(*this, RetireWidth, RetireHeight, DialogGreen());
    SetFreeOnClose(true);
    AddLabel(this, "label32", {0, 8, RetireWidth, 24}, LanguageString(519), {TitleYellow(), 11, true, Qt::AlignCenter});
    Label2 = AddLabel(this, "Label2", {16, 38, RetireWidth - 32, 20}, PlayerName(player_), {Qt::white, 10, true, Qt::AlignCenter});
    // Three lines of text, 20 apart: k = 2 makes TntLabel3 at height 104 with text 522.
    for (int k = 0; k < 3; ++k)
        AddLabel(this, QString("TntLabel%1").arg(k + 1), {16, 64 + 20 * k, RetireWidth - 32, 20}, LanguageString(520 + k));
    AddLabel(this, "TntLabel4", {16, 136, 196, 22}, LanguageString(523), {Qt::white, 9, true});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(214, 136, RetireWidth - 230, 22);
    Edit1->setMaxLength(NameCapacity);
    // The box starts with the retiring player's own name, so confirming without typing passes that
    // name on for the youth.
    Edit1->setText(PlayerName(player_));
    AddLabel(this, "TntLabel5", {16, 166, 196, 22}, LanguageString(524), {Qt::white, 9, true});
    combopos = AddComboBox<QComboBox>(this, "combopos", {214, 166, 80, 22});
    // The items are added in the order of PositionLetters because the combo index is later passed
    // on as the position number.
    for (const std::u16string &letter : PositionLetters) combopos->addItem(QString::fromStdU16String(letter));
    // Position is checked against 0 to 4 before it is used as an index; with no row or another
    // value the combo keeps its initial selection.
    if (const TPlayer *row = PlayerRow(player_); row && row->Position >= 0 && row->Position <= 4)
        combopos->setCurrentIndex(row->Position);
    XiButton1 = AddButton(this, "XiButton1", {RetireWidth / 2 - 170, 214, 160, 34}, LanguageString(525));
    CHButton1 = AddButton(this, "CHButton1", {RetireWidth / 2 + 10, 214, 160, 34}, LanguageString(526));
    connect(XiButton1, &GradientButton::clicked, this, &TForm48::XiButton1Click);
    connect(CHButton1, &GradientButton::clicked, this, &QDialog::reject);
}

// A name the record cannot hold (empty, blanks) leaves the dialog open.
void TForm48::XiButton1Click() {
    // The handler only passes the input on; whether the name is acceptable is decided by
    // RetireWithReplacement, and a refusal leaves youth_ at -1.
    const RetirementResult result =
        RetireWithReplacement(player_, Edit1->text().toStdU16String(), combopos->currentIndex());
    if (!result.Done) return;
    // Stored before accept, so that code reacting to the acceptance already finds the id in
    // Youth().
    youth_ = result.Youth;
    accept();
}

TForm72::TForm72(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, NoticeWidth, NoticeHeight, DialogGreen());
    SetStayOnTop(true);
    SetFreeOnClose(true);
    // There is nothing to decide here, so Enter does the same as the Ok button.
    SetEnterAction([this] { accept(); });
    AddLabel(this, "label7", {0, 8, NoticeWidth, 24}, LanguageString(672), {TitleYellow(), 11, true, Qt::AlignCenter});
    Label3 = AddLabel(this, "Label3", {16, 40, NoticeWidth - 32, 22}, PlayerName(request.Player),
                      {Qt::white, 10, true, Qt::AlignCenter});
    AddLabel(this, "TntLabel1", {16, 64, NoticeWidth - 32, 20}, LanguageString(673), {Qt::white, 9, false, Qt::AlignCenter});
    AddLabel(this, "TntLabel2", {16, 86, NoticeWidth - 32, 36}, LanguageString(674),
             {Qt::white, 9, false, Qt::AlignCenter, true});
    bt3 = AddButton(this, "bt3", {NoticeWidth / 2 - 50, 126, 100, 30}, "Ok");
    connect(bt3, &GradientButton::clicked, this, &QDialog::accept);
}
