/*
 * Lays out the resignation question and maps its two buttons and Escape to the dialog result. It
 * changes no game state; the caller acts on the result.
 */
#include "club/screens/resign_question.h"

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_captions.h"

TForm65::TForm65(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 380, 170, DialogGreen());
    AddHtmlLabel(this, "label32", {12, 10, 356, 30},
                 "<p align=\"center\"><shad>" + LanguageString(653) + "</shad></p>", 12, TitleYellow());
    // The final true in the style turns on word wrap, so a long question can use the box's full
    // height of 54.
    AddLabel(this, "TntLabel2", {16, 46, 348, 54}, LanguageString(654), {Qt::white, 10, false, Qt::AlignCenter, true});
    XiButton2 = AddButton(this, "XiButton2", {60, 118, 110, 34}, LanguageString(491));
    XiButton1 = AddButton(this, "XiButton1", {210, 118, 110, 34}, LanguageString(492));
    XiButton1->SetColours(QColor(180, 70, 55), QColor(110, 25, 20));
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::accept);
    connect(XiButton1, &GradientButton::clicked, this, &QDialog::reject);
    // Escape takes the same path as the no button, so ConfirmResignation returns false for both.
    SetEscapeAction([this] { reject(); });
}
