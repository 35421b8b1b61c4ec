/*
 * Builds a small dialog around one text, and opens it by way of a screen request so that callers
 * need not construct the form.
 */
#include "platform/message_box_form.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/screen_registry.h"

TForm33::TForm33(const std::u16string &text, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 431, 131, DialogGreen());
    // The label leaves 23 pixels on either side: 23 + 385 + 23 = 431.
    Label1 = AddLabel(this, "Label1", {23, 14, 385, 57}, QString::fromStdU16String(text),
                      {TitleYellow(), 10, true, Qt::AlignCenter, true});
    bt3 = AddButton(this, "bt3", {165, 86, 100, 30}, "OK");
    connect(bt3, &GradientButton::clicked, this, &QDialog::accept);
    SetEnterAction([this] { accept(); });
}

void ShowMessageForm(const std::u16string &text, QWidget *parent) {
    ScreenRequest request{.Screen = ScreenId::Message};
    request.Text = text;
    OpenScreen(request, parent);
}
