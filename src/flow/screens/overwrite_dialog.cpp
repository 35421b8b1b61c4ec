/*
 * Asks a yes/no question in a fixed dialog whose buttons end it through QDialog's accept and
 * reject, so the opener reads the answer from the result.
 */
#include "flow/screens/overwrite_dialog.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/gradient_button.h"

TForm41::TForm41(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 322, 161, DialogGreen());
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    AddLabel(this, "TntLabel1", {16, 10, 290, 22}, "Confirmação", {TitleYellow(), 11, true});
    Label1 = AddLabel(this, "Label1", {16, 38, 290, 62}, LanguageString(490),
                      {Qt::white, 10, false, Qt::AlignCenter, true});
    bt1 = AddButton(this, "bt1", {48, 114, 104, 32}, LanguageString(491));
    TntBitBtn1 = AddButton(this, "TntBitBtn1", {170, 114, 104, 32}, LanguageString(492));
    TntBitBtn1->SetColours(QColor(180, 70, 55), QColor(110, 25, 20));
    connect(bt1, &GradientButton::clicked, this, &QDialog::accept);
    connect(TntBitBtn1, &GradientButton::clicked, this, &QDialog::reject);
    // With Alt+F4 swallowed, Esc stays as a keyboard way out and counts as no, which sends the
    // player back to the name box.
    SetEscapeAction([this] { reject(); });
}
