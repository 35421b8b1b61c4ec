/*
 * Takes one typed name and rechecks it at each change of the text to decide whether OK can be
 * pressed.
 */
#include "club/screens/coach_name_entry.h"

#include <QLineEdit>

#include "club/coach_names.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"

TForm51::TForm51(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 340, 140, DialogGreen());
    SetSwallowAltF4(true);
    AddLabel(this, "TntLabel1", {16, 10, 308, 24}, LanguageString(534), {TitleYellow(), 11, true});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(16, 44, 308, 26);
    Edit1->setMaxLength(25);
    bt2 = AddButton(this, "bt2", {110, 88, 120, 34}, "OK");
    // The edit starts empty and textChanged has not fired yet, so without this line OK would be
    // enabled before anything is typed.
    bt2->setEnabled(false);
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString &text) { bt2->setEnabled(IsAcceptableCoachName(text.toStdU16String())); });
    connect(bt2, &GradientButton::clicked, this, &QDialog::accept);
    SetEscapeAction([this] { reject(); });
}

// Text left in the edit after Esc is dropped, because the result is then Rejected.
std::string TForm51::OutcomeText() const {
    return result() == QDialog::Accepted ? Edit1->text().toStdString() : std::string();
}
