#include "platform/message_box_form.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/modal_runner.h"
#include "state/tables.h"

TForm33::TForm33(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 431, 131, DialogGreen());
    Label1 = AddLabel(this, "Label1", {23, 14, 385, 57}, QString::fromStdU16String(MessageText),
                      {TitleYellow(), 10, true, Qt::AlignCenter, true});
    bt3 = AddButton(this, "bt3", {165, 86, 100, 30}, "OK");
    connect(bt3, &GradientButton::clicked, this, &QDialog::accept);
    SetEnterAction([this] { accept(); });
}

void ShowMessageForm(const std::u16string &text, QWidget *parent) {
    MessageText = text;
    TForm33 form(parent);
    RunModal(form);
}
