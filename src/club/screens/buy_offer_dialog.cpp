/*
 * Shows one offer and collects a yes or no; no table is changed here, so the caller has to act on
 * the dialog's result. The constructor reads everything from the request and the player's row at
 * opening and does not refresh it later.
 */
#include "club/screens/buy_offer_dialog.h"

#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int Width = 352, Height = 280;

// The amount is turned from Currency into whole units first, because the formatter takes units and
// not the scaled number.
QString Money(Currency amount) { return "$" + QString::fromStdU16String(FormatNumberWide(CurrencyToUnits(amount))); }

// A code below zero or past the end of the names gives an empty string instead of reading outside
// the array.
QString TraitName(int32_t trait) {
    if (trait < 0 || static_cast<std::size_t>(trait) >= TraitLongNames.size()) return {};
    return QString::fromStdU16String(TraitLongNames[static_cast<std::size_t>(trait)]);
}
}  // namespace

TForm68::TForm68(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, Width, Height, DialogGreen());
    // Alt+F4 is swallowed, so that key does not dismiss an offer without an answer.
    SetSwallowAltF4(true);
    SetFrameColour(FormFrameColour());
    // Row 0 does not count as a player. With an id of 0, below zero or past the table, p is null:
    // the card is left out, but the offer and both buttons still appear.
    const TPlayer *p = request.Player > 0 && static_cast<std::size_t>(request.Player) < Players.size()
                           ? &Players[static_cast<std::size_t>(request.Player)]
                           : nullptr;
    const LabelStyle title{.colour = TitleYellow(), .pointSize = 10, .bold = true};
    AddLabel(this, "TntLabel1", {12, 8, 328, 20}, LanguageString(662), title);
    escudo = AddPictureBox(this, "escudo", {14, 36, 56, 56}, TeamCrest(request.Team));
    AddLabel(this, "TntLabel2", {80, 36, 260, 18}, LanguageString(663));
    Label2 = AddLabel(this, "Label2", {80, 54, 260, 20}, TeamName(request.Team), {.pointSize = 11, .bold = true});
    AddLabel(this, "TntLabel3", {80, 78, 90, 18}, LanguageString(664));
    Label7 = AddLabel(this, "Label7", {170, 78, 170, 18}, PlayerName(request.Player), {.bold = true});
    AddLabel(this, "TntLabel4", {14, 104, 150, 18}, LanguageString(665));
    Label5 = AddLabel(this, "Label5", {170, 104, 170, 18}, Money(request.Amount), {.colour = TitleYellow(), .bold = true});
    AddLabel(this, "Label8", {14, 134, 240, 18}, PlayerName(request.Player), {.bold = true});
    if (p) {
        // Positions 0 to 4 have a letter; another value leaves the label blank.
        const QString letter = p->Position >= 0 && p->Position < 5
                                   ? QString::fromStdU16String(PositionLetters[static_cast<std::size_t>(p->Position)])
                                   : QString();
        AddLabel(this, "Label13", {280, 134, 60, 18}, letter, {.bold = true});
        AddLabel(this, "Label9", {14, 154, 120, 18}, "Força: " + QString::number(p->Strength));
        AddLabel(this, "Label10", {140, 154, 120, 18}, "Idade: " + QString::number(p->Age));
        // A trait code outside the names leaves its label empty.
        AddLabel(this, "Label11", {14, 174, 160, 18}, TraitName(p->Characteristic1));
        AddLabel(this, "Label12", {180, 174, 160, 18}, TraitName(p->Characteristic2));
        // Label14 is created only when the player was found, so it can still be null after
        // construction.
        Label14 = AddLabel(this, "Label14", {14, 196, 300, 18}, "Passe: " + Money(p->MarketValue));
    }
    bt3 = AddButton(this, "bt3", {60, 236, 110, 28}, LanguageString(450));
    TntBitBtn1 = AddButton(this, "TntBitBtn1", {182, 236, 110, 28}, LanguageString(449));
    connect(bt3, &GradientButton::clicked, this, &QDialog::accept);
    connect(TntBitBtn1, &GradientButton::clicked, this, &QDialog::reject);
}
