/*
 * Builds the whole dialog in the constructor from the prompt's kind and pot. A click on a radio
 * button stores that team in chosen_ and enables OK, which accepts the dialog; the opener then
 * reads the stored team. Without a click the value stays -1.
 */
#include "club/screens/national_invitation.h"

#include <QRadioButton>

#include "club/national_teams.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/picture_list.h"
#include "platform/shared_pictures.h"

TForm76::TForm76(const InvitationPrompt &prompt, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 420, 380, DialogGreen());
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    AddLabel(this, "label7", {16, 8, 388, 24}, LanguageString(675), {TitleYellow(), 12, true});
    AddLabel(this, "TntLabel1", {16, 34, 388, 36}, LanguageString(676), {Qt::white, 9, false, Qt::AlignLeft, true});
    AddLabel(this, "label1", {16, 72, 388, 22}, LanguageString(InvitationTitleText(prompt.Kind)),
             {TitleYellow(), 10, true});
    btfechar = AddButton(this, "btfechar", {150, 334, 120, 34}, "OK");
    for (const InvitationChoice &choice : InvitationChoices(prompt.Pot)) {
        // Slots count from 1 and must stay within 1..8, the size of r. Slot 1 gives k = 0, image0,
        // r1 and a picture at y 100; slot 8 gives k = 7, Image7, r8 and y 296.
        const int k = choice.Slot - 1;
        AddPictureBox(this, k == 0 ? "image0" : QString("Image%1").arg(k), {30, 100 + 28 * k, 30, 20},
                      choice.Visible ? CountryFlags().Picture(choice.Country) : QPixmap());
        r[k] = new QRadioButton(QString::fromStdU16String(choice.Name), this);
        r[k]->setObjectName(QString("r%1").arg(k + 1));
        r[k]->setGeometry(70, 98 + 28 * k, 320, 24);
        r[k]->setFont(GameFont(10, true));
        r[k]->setStyleSheet("color: white");
        r[k]->setVisible(choice.Visible);
        r[k]->setEnabled(choice.Enabled);
        // The team is copied into the handler because choice ends with its loop pass.
        connect(r[k], &QRadioButton::clicked, this, [this, team = choice.Team] {
            chosen_ = team;
            btfechar->setEnabled(true);
        });
    }
    btfechar->setEnabled(!HasInvitationChoice(prompt.Pot));
    connect(btfechar, &GradientButton::clicked, this, &QDialog::accept);
}
