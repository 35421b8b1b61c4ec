/*
 * Builds a small fixed-size dialog with a picture, the title, a web link and a close button. The
 * link's look is settled once, while the dialog is built, from whether the product address can be
 * opened; a click reads the address again and passes it on to the web page opener.
 */
#include "flow/screens/about_box.h"

#include <QLabel>

#include "flow/start_menu_actions.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/picture_list.h"
#include "platform/web_page.h"

TForm45::TForm45(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 508, 103, DialogGreen());
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(14, 6, 84, 92);
    Image1->setAlignment(Qt::AlignCenter);
    QPixmap player = ResourcePicture("footballer");
    // Scaling keeps the proportions, so the picture may fill only part of the label, which centres
    // it. A picture that does not load leaves the label empty.
    if (!player.isNull()) Image1->setPixmap(player.scaled(84, 92, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label1 = AddLabel(this, "Label1", {112, 18, 340, 28}, "Quorvanel 2010", {TitleYellow(), 16, true});
    Label4 = new HtmlLabel(this);
    Label4->setObjectName("Label4");
    Label4->setGeometry(114, 58, 340, 20);
    Label4->setFont(GameFont(10));
    // Has to follow the creation of Label4, whose text, colour and cursor it sets.
    ShowWebAddress();
    connect(Label4, &HtmlLabel::clicked, this, &TForm45::Label4Click);
    XiButton2 = AddButton(this, "XiButton2", {476, 8, 24, 22}, "X");
    XiButton2->SetColours(QColor(200, 70, 60), QColor(120, 20, 20));
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::close);
    // Escape closes the dialog just as the X button does.
    SetEscapeAction([this] { close(); });
}

void TForm45::ShowWebAddress() {
    QString address = QString::fromStdString(ProductWebAddress());
    bool opens = IsWebAddress(address);
    // Without an address that opens, the link is there but greyed, so it neither invites a click
    // nor shows an address the game does not have.
    Label4->setEnabled(opens);
    Label4->SetTextColour(opens ? QColor(210, 236, 255) : QColor(140, 170, 140));
    // The address is escaped because the label reads its text as HTML, where a character such as &
    // would otherwise be taken as markup.
    Label4->SetHtml(opens ? "<u>" + address.toHtmlEscaped() + "</u>" : QString("Quorvanel online"));
    Label4->setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm45::Label4Click() { OpenWebPage(QString::fromStdString(ProductWebAddress())); }
