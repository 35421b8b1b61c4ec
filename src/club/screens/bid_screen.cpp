/*
 * Takes an offer for one player and hands it to the market as a bid. The constructor looks up the
 * player's value and seeds the field with it; later edits pass through Edit1Change, which updates
 * bidAmount_, the full figure and the bid button, with CanBid deciding whether the buyer may make
 * the offer. bt1Click then sends bidAmount_, not the text, and closes the form whatever the
 * outcome.
 */
#include "club/screens/bid_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "club/market_deals.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int TextTitle = 556, TextValue = 557, TextOffer = 558, TextThousands = 496, TextBid = 559, TextClose = 526;

QString Wide(int64_t units) { return QString::fromStdU16String(FormatNumberWide(units)); }
}  // namespace

TForm60::TForm60(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), player_(request.Player), buyer_(request.Team >= 0 ? request.Team : GameState.CurrentClub) {
    StyleForm(*this, 356, 227, DialogGreen());
    SetStayOnTop(true);
    // A player id below 1 or without a row counts as value 0, which leaves the bid button disabled
    // at opening.
    const TPlayer *p = player_ >= 1 ? RowAt(Players, player_) : nullptr;
    const int64_t value = p ? CurrencyToUnits(p->MarketValue) : 0;
    AddLabel(this, "TntLabel1", {14, 10, 328, 20}, LanguageString(TextTitle), {TitleYellow(), 10, true});
    Label1 = AddLabel(this, "Label1", {14, 32, 328, 22}, PlayerName(player_), {Qt::white, 11, true});
    AddLabel(this, "TntLabel2", {14, 62, 150, 20}, LanguageString(TextValue));
    Label5 = AddLabel(this, "Label5", {170, 62, 170, 20}, Wide(value), {Qt::white, 9, true});
    AddLabel(this, "TntLabel3", {14, 94, 150, 20}, LanguageString(TextOffer));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(170, 92, 90, 24);
    Edit1->setMaxLength(6);
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), Edit1));
    AddLabel(this, "TntLabel4", {266, 94, 80, 20}, LanguageString(TextThousands));
    Label6 = AddLabel(this, "Label6", {170, 124, 170, 20}, {}, {Qt::white, 10, true});
    bt1 = AddButton(this, "bt1", {40, 172, 120, 32}, LanguageString(TextBid));
    bt1->setEnabled(false);
    bt2 = AddButton(this, "bt2", {196, 172, 120, 32}, LanguageString(TextClose));
    connect(Edit1, &QLineEdit::textChanged, this, &TForm60::Edit1Change);
    connect(bt1, &GradientButton::clicked, this, &TForm60::bt1Click);
    connect(bt2, &GradientButton::clicked, this, &QDialog::reject);
    SetEscapeAction([this] { reject(); });
    // The signal is already connected, so this runs Edit1Change and sets bidAmount_ to whole
    // thousands: 1 234 567 shows as 1234 and becomes 1 234 000 until the lines below restore the
    // exact value.
    Edit1->setText(QString::number(value / 1000));
    // Left as it is, the offer is the exact value, not its thousands.
    bidAmount_ = value;
    Label6->setText(Wide(value));
    // Judged again on the exact value: at 500 the field reads 0 and Edit1Change disables the
    // button, yet the full 500 may still be bid.
    bt1->setEnabled(value > 0 && CanBid(buyer_, value));
}

void TForm60::Edit1Change(const QString &text) {
    bool number = false;
    const qint64 thousands = text.toLongLong(&number);
    if (text.isEmpty()) Label6->clear();
    // bidAmount_ keeps its last usable figure here; the disabled button is what stops it from
    // being sent.
    if (!number || thousands <= 0) {
        bt1->setEnabled(false);
        return;
    }
    bidAmount_ = thousands * 1000;
    Label6->setText(Wide(bidAmount_));
    const bool covered = CanBid(buyer_, bidAmount_);
    Label6->setStyleSheet(covered ? "color: black" : "color: red");
    bt1->setEnabled(covered);
}

void TForm60::bt1Click() {
    if (!bt1->isEnabled()) return;
    const DealResult deal = BidForPlayer(player_, buyer_, bidAmount_);
    const std::u16string message = DealMessage(deal);
    // The form is finished before the result box opens, so the box hangs on the parent and not on
    // this form.
    done(deal.Result.Done ? QDialog::Accepted : QDialog::Rejected);
    if (!deal.Result.Done && !message.empty())
        OpenScreen({.Screen = ScreenId::BidResult, .Text = message}, parentWidget());
}
