/*
 * Asks one question and leaves the answer in the dialog's result; it arranges nothing, so the
 * caller has to act on it.
 */
#include "club/screens/friendlies_question.h"

#include "platform/form_style.h"
#include "platform/gradient_button.h"

TForm85::TForm85(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 380, 170, DialogGreen());
    SetSwallowAltF4(true);
    AddLabel(this, "TntLabel1", {16, 10, 348, 24}, LanguageString(685), {TitleYellow(), 12, true, Qt::AlignCenter});
    AddLabel(this, "label7", {16, 40, 348, 60}, LanguageString(703), {Qt::white, 10, false, Qt::AlignCenter, true});
    // The two buttons sit symmetrically: 60 pixels free at each side of the 380 and 40 between
    // them.
    xibutton1 = AddButton(this, "xibutton1", {60, 118, 110, 34}, LanguageString(450));
    xibutton2 = AddButton(this, "xibutton2", {210, 118, 110, 34}, LanguageString(449));
    connect(xibutton1, &GradientButton::clicked, this, &QDialog::accept);
    connect(xibutton2, &GradientButton::clicked, this, &QDialog::reject);
}
