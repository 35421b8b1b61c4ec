/*
 * Shows the terms of one friendly and returns the decision as the dialog's result, leaving the
 * booking to the caller. Whether the opponent is a human club selects the text.
 */
#include "club/screens/friendly_confirmation.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

TForm84::TForm84(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 400, 200, DialogGreen());
    AddLabel(this, "Label4", {16, 10, 368, 24}, LanguageString(697), {TitleYellow(), 12, true, Qt::AlignCenter});
    // The range is checked before Teams is indexed; an opponent outside it counts as not human and
    // gets the fee text.
    const bool human = request.OtherTeam >= 0 && request.OtherTeam < static_cast<int>(Teams.size()) &&
                       Teams[static_cast<std::size_t>(request.OtherTeam)].Human;
    // The amount is turned into whole units first, so the fixed-point value is never what gets
    // printed.
    const QString fee = QString::fromStdString(GroupThousands(CurrencyToUnits(request.Amount)));
    label2 = AddLabel(this, "label2", {16, 40, 368, 50},
                      human ? LanguageString(700) : TeamName(request.OtherTeam) + " " + LanguageString(698) + " " + fee,
                      {Qt::white, 10, false, Qt::AlignCenter, true});
    label3 = AddLabel(this, "label3", {16, 94, 368, 40}, LanguageString(699), {Qt::white, 10, true, Qt::AlignCenter, true});
    // The label is created in both cases and only hidden, so label3 is valid either way.
    label3->setVisible(!human);
    xibutton1 = AddButton(this, "xibutton1", {70, 148, 110, 34}, LanguageString(491));
    xibutton2 = AddButton(this, "xibutton2", {220, 148, 110, 34}, LanguageString(492));
    connect(xibutton1, &GradientButton::clicked, this, &QDialog::accept);
    connect(xibutton2, &GradientButton::clicked, this, &QDialog::reject);
}
