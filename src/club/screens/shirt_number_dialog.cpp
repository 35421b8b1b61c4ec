/*
 * Offers the shirt numbers with their present wearers and stores the one chosen. The combo is
 * filled so that an item's index is the shirt number itself, with "none" at 0, which lets the
 * constructor select the present number and the click handler pass the index on unchanged.
 */
#include "club/screens/shirt_number_dialog.h"

#include <QComboBox>
#include <QLabel>

#include "club/club_rows.h"
#include "club/shirt_numbers.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
constexpr int FormWidth = 300, FormHeight = 150;

QString NameOf(const TPlayer &player) { return QString::fromStdU16String(Cp1252ToUtf16(player.Name.view())); }
}  // namespace

TForm82::TForm82(const ScreenRequest &request, QWidget *parent) : GameForm(parent), player_(request.Player) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    AddLabel(this, "label7", {0, 8, FormWidth, 24}, LanguageString(114), {TitleYellow(), 10, true, Qt::AlignCenter});
    XiButton1 = AddButton(this, "XiButton1", {FormWidth - 34, 6, 26, 24}, "X");
    const TPlayer *player = PlayerRow(player_);
    QString caption;
    // The caption needs a valid index into PositionNames; with no row or a position outside 0 to 4
    // it stays empty.
    if (player && player->Position >= 0 && player->Position <= 4)
        caption = NameOf(*player) + " - " + QString::fromStdU16String(PositionNames[static_cast<std::size_t>(player->Position)]);
    label3 = AddLabel(this, "label3", {16, 40, FormWidth - 32, 22}, caption, {Qt::white, 9, true, Qt::AlignCenter});
    combo1 = AddComboBox<QComboBox>(this, "combo1", {40, 70, FormWidth - 80, 22});
    // Must be added first: it takes index 0 and so puts number 1 at index 1.
    combo1->addItem(LanguageString(702));
    // Without a player the result is a value-initialised object of the same type. decltype only
    // names that type and does not call ShirtNumberWearers.
    const auto wearers = player ? ShirtNumberWearers(player->Team) : decltype(ShirtNumberWearers(0)){};
    for (int n = 1; n <= HighestShirtNumber; ++n) {
        QString item = QString::number(n) + " - ";
        // A wearer of 0 means the number is free. Number 7 then reads "7 - ", and with a wearer
        // his name follows.
        if (const int32_t wearer = wearers[static_cast<std::size_t>(n)]) item += NameOf(Players[static_cast<std::size_t>(wearer)]);
        combo1->addItem(item);
    }
    const int32_t own = player ? player->ShirtNumber : 0;
    // A stored number outside the list falls back to entry 0, so the combo does not end up with no
    // selection.
    combo1->setCurrentIndex(own >= 0 && own <= HighestShirtNumber ? own : 0);
    button1 = AddButton(this, "button1", {FormWidth / 2 - 50, 106, 100, 30}, "OK");
    connect(button1, &GradientButton::clicked, this, &TForm82::button1Click);
    connect(XiButton1, &GradientButton::clicked, this, &QDialog::reject);
}

void TForm82::button1Click() {
    // The dialog closes in both cases; the result tells the opener whether SetShirtNumber reported
    // success.
    if (SetShirtNumber(player_, combo1->currentIndex())) accept();
    else reject();
}
