/*
 * Lets the coach offer a player in an auction or put him on the transfer list. Two radio buttons
 * choose which price field is active, and each edit runs PriceChanged to show the full amount and
 * set the confirm button. Confirm reads the chosen field and either lists the player and closes,
 * or registers the auction offer, closes and opens the auction screen. Prices are in thousands in
 * the fields and in whole units once multiplied by 1000.
 */
#include "club/screens/sell_player_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "club/player_sale.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int Width = 355, Height = 396, HeightWithoutNote = 384;
// Captions of the confirm button for the two options; text 499, which lies between them, belongs
// to the cancel button.
constexpr int TextAuctionButton = 498, TextListButton = 500;

QLineEdit *AddPriceField(QWidget *parent, const QString &name, const QRect &geometry) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    // Six characters limit a typed price to 999999 thousands.
    edit->setMaxLength(6);
    edit->setFont(GameFont(10));
    return edit;
}

QRadioButton *AddOption(QWidget *parent, const QString &name, const QRect &geometry, const QString &text) {
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setGeometry(geometry);
    option->setFont(GameFont(9, true));
    option->setStyleSheet("color: white");
    return option;
}

// Brings a stored amount to the scale of the price fields: 2,500,000 units become "2500".
QString Thousands(Currency amount) { return QString::number(CurrencyToUnits(amount) / 1000); }
}  // namespace

TForm44::TForm44(const ScreenRequest &request, QWidget *parent) : GameForm(parent), request_(request) {
    StyleForm(*this, Width, Height, DialogGreen());
    SetFrameColour(FormFrameColour());
    SetEscapeAction([this] { reject(); });
    // Id 0 and ids past the end of Players leave p null; the price fields then start empty instead
    // of reading a wrong row.
    const TPlayer *p = request.Player > 0 && static_cast<std::size_t>(request.Player) < Players.size()
                           ? &Players[static_cast<std::size_t>(request.Player)]
                           : nullptr;
    AddLabel(this, "TntLabel1", {12, 8, 330, 22}, LanguageString(493), {.colour = TitleYellow(), .pointSize = 11, .bold = true});
    Label3 = AddLabel(this, "Label3", {12, 34, 330, 20}, PlayerName(request.Player), {.pointSize = 10, .bold = true});
    ck1 = AddOption(this, "ck1", {14, 64, 320, 20}, LanguageString(494));
    AddLabel(this, "TntLabel3", {34, 90, 180, 20}, LanguageString(495));
    Edit1 = AddPriceField(this, "Edit1", {220, 90, 100, 22});
    AddLabel(this, "TntLabel4", {34, 116, 120, 20}, LanguageString(496));
    label6 = AddLabel(this, "label6", {160, 116, 170, 20}, {}, {.colour = TitleYellow(), .bold = true});
    ck2 = AddOption(this, "ck2", {14, 150, 320, 20}, LanguageString(497));
    AddLabel(this, "TntLabel7", {34, 176, 180, 20}, LanguageString(503));
    Edit2 = AddPriceField(this, "Edit2", {220, 176, 100, 22});
    AddLabel(this, "TntLabel5", {34, 202, 120, 20}, LanguageString(496));
    label19 = AddLabel(this, "label19", {160, 202, 170, 20}, {}, {.colour = TitleYellow(), .bold = true});
    label11 = AddLabel(this, "label11", {14, 240, 326, 36}, LanguageString(501), {.wordWrap = true});
    label12 = AddLabel(this, "label12", {14, 280, 240, 20}, LanguageString(502));
    Label13 = AddLabel(this, "Label13", {260, 280, 80, 20}, {}, {.colour = TitleYellow(), .pointSize = 10, .bold = true});
    bt1 = AddButton(this, "bt1", {40, 340, 130, 30}, LanguageString(TextAuctionButton));
    XiButton1 = AddButton(this, "XiButton1", {186, 340, 130, 30}, LanguageString(499));

    // The signals are connected before the fields are filled below, so that setting the starting
    // prices also runs PriceChanged and fills the full-price labels.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { PriceChanged(Edit1, label6); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { PriceChanged(Edit2, label19); });
    // Radio buttons under one parent exclude each other, so choosing ck2 also toggles ck1, and
    // this one connection covers both directions.
    connect(ck1, &QRadioButton::toggled, this, [this] { ChooseOption(); });
    connect(bt1, &GradientButton::clicked, this, [this] { Confirm(); });
    connect(XiButton1, &GradientButton::clicked, this, &QDialog::reject);

    ck1->setChecked(true);
    const QString value = p ? Thousands(p->MarketValue) : QString();
    Edit1->setText(value);
    Edit2->setText(value);
    // A player already on the list opens with the list option chosen and his present asking price
    // in its field; the auction field keeps his market value.
    if (p && p->ForSale) {
        ck2->setChecked(true);
        Edit2->setText(Thousands(p->AskingPrice));
    }
    ChooseOption();
    const int32_t share = SaleDeductionNotePercent(request.Player);
    // A negative share means there is no note to show, so its labels go and the form shrinks from
    // 396 to 384. At 0 the note stays with an empty percentage, and 25 would show as "25%".
    if (share < 0) {
        label11->hide();
        label12->hide();
        Label13->hide();
        SetFixedFormSize(Width, HeightWithoutNote);
    } else if (share > 0) {
        Label13->setText(QString::number(share) + "%");
    }
}

// Only the chosen option's price can be edited, and the confirm button names the action it will
// take. Called by the toggle and once at the end of the constructor.
void TForm44::ChooseOption() {
    const bool auction = ck1->isChecked();
    Edit1->setEnabled(auction);
    Edit2->setEnabled(!auction);
    bt1->setText(LanguageString(auction ? TextAuctionButton : TextListButton));
}

// Serves both price fields, each with its own label, while bt1 is shared between them.
void TForm44::PriceChanged(QLineEdit *field, QLabel *fullPrice) {
    const PriceField read = ReadPriceField(field->text().toStdString());
    switch (read.State) {
        case PriceFieldState::Empty:
            fullPrice->clear();
            bt1->setEnabled(false);
            break;
        case PriceFieldState::Price:
            // The typed number is in thousands: 250 is passed to the formatter as 250000.
            fullPrice->setText("$" + QString::fromStdU16String(FormatNumberWide(read.Thousands * 1000)));
            bt1->setEnabled(true);
            break;
        case PriceFieldState::Reset:
            field->setText(ResetPriceText);  // runs this rule again, which enables the button
            bt1->setEnabled(false);
            break;
    }
}

void TForm44::Confirm() {
    const bool auction = ck1->isChecked();
    // The price is read again from the field of the chosen option; the text in the other field
    // plays no part.
    const int64_t thousands = ConfirmedThousands((auction ? Edit1 : Edit2)->text().toStdString());
    if (!auction) {
        // The opener is called back only if the listing asks for a redraw and the request carried
        // a callback. The dialog is accepted either way.
        if (ListPlayerForSale(request_.Team, request_.Player, thousands).RedrawSquad && request_.RedrawOpener)
            request_.RedrawOpener(false, true);
        accept();
        return;
    }
    // A refused offer ends as a rejected dialog, and no auction screen is opened.
    if (!OfferPlayerAtAuction(request_.Team, request_.Player, thousands).Done) {
        reject();
        return;
    }
    // The dialog closes before the auction opens, and the auction gets this dialog's parent, so it
    // does not hang under a window that has just closed.
    accept();
    ScreenRequest auctionRequest{.Screen = ScreenId::Auction, .Team = request_.Team, .Player = request_.Player};
    // Converts from the field's thousands to the stored currency: 250 becomes 250000 units, then a
    // Currency.
    auctionRequest.Amount = UnitsToCurrency(thousands * 1000);
    // The redraw callback is handed on to the auction rather than called here.
    auctionRequest.RedrawOpener = request_.RedrawOpener;
    OpenScreen(auctionRequest, parentWidget());
}
