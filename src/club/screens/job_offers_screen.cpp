/*
 * Lets a coach compare up to four job offers and take one or decline. Each offer sits at the slot
 * number it was given, and clicking its radio button loads that club's squad into the grid.
 * Accepting stores the slot in chosen_ and closes the dialog, after which Chosen hands it out.
 */
#include "club/screens/job_offers_screen.h"

#include <QLabel>
#include <QRadioButton>

#include "club/career_notices.h"
#include "club/careers.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "platform/picture_list.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"

namespace {
}  // namespace

TForm30::TForm30(const JobOfferPrompt &prompt, QWidget *parent) : GameForm(parent), prompt_(prompt) {
    StyleForm(*this, 640, 470, DialogGreen());
    SetSwallowAltF4(true);
    AddLabel(this, "TntLabel1", {16, 8, 600, 24}, LanguageString(411), {TitleYellow(), 12, true});
    Label2 = AddLabel(this, "Label2", {16, 34, 600, 20}, Q(CoachNameText(prompt.Coach)), {Qt::white, 10, true});
    AddLabel(this, "TntLabel2", {16, 56, 600, 20}, LanguageString(412));
    // All four lines are made hidden and shown only for slots that hold an offer. They are 26
    // pixels apart: k = 3 puts the button at 80 + 78 = 158, ending at 180, just above the grid at
    // 190.
    for (int k = 0; k < 4; ++k) {
        crests[k] = AddPictureBox(this, k == 0 ? "image0" : QString("Image%1").arg(k), {16, 82 + 26 * k, 18, 18}, {});
        // Radio buttons with the same parent exclude one another in Qt, so no button group is
        // needed.
        r[k] = new QRadioButton(this);
        r[k]->setObjectName(QString("r%1").arg(k + 1));
        r[k]->setGeometry(40, 80 + 26 * k, 580, 22);
        r[k]->setFont(GameFont(9, true));
        r[k]->setStyleSheet("color: white");
        r[k]->hide();
        crests[k]->hide();
    }
    for (const JobOfferRow &row : JobOfferRows(prompt)) {
        // The slot, not the place in the list, picks the widgets, so a gap between offers stays a
        // gap and chosen_ names the right slot. It must lie in 0 to 3.
        const int k = row.Slot;
        r[k]->setText(Q(row.Caption));
        r[k]->show();
        crests[k]->setPixmap(PictureAt(GetMiniCrestPath(row.Club)));
        crests[k]->show();
        // The club number is copied into the handler because row is gone once the loop ends.
        connect(r[k], &QRadioButton::clicked, this, [this, club = row.Club] { ShowOfferSquad(club); });
    }
    ljog = AddListGrid(this, "ljog", {16, 190, 608, 220});
    ljog->AddColumn("estrela", GridColumnKind::Image);
    ljog->SetPictures("estrela", &StarPictures());
    for (const char *column : {"pos", "nome", "forca", "energia", "salario", "valor", "hab", "idade"})
        ljog->AddColumn(column, GridColumnKind::Text);
    // nome has no width here, as it is the column that stretches.
    for (auto [column, width] : {std::pair{"estrela", 20}, {"pos", 24}, {"forca", 40}, {"energia", 46},
                                 {"salario", 90}, {"valor", 100}, {"hab", 70}, {"idade", 36}})
        ljog->SetColumnWidth(column, width);
    StretchListColumn(ljog, "nome");
    bt3 = AddButton(this, "bt3", {16, 424, 150, 32}, LanguageString(413));
    XiButton1 = AddButton(this, "XiButton1", {180, 424, 150, 32}, LanguageString(414));
    bt2 = AddButton(this, "bt2", {474, 424, 150, 32}, LanguageString(120));
    connect(bt3, &GradientButton::clicked, this, [this] {
        // With no visible button checked the loop runs out and the dialog stays open.
        for (int k = 0; k < 4; ++k)
            if (r[k]->isVisible() && r[k]->isChecked()) {
                // Set before accept, so the slot is in place when the dialog returns.
                chosen_ = k;
                accept();
                return;
            }
    });
    // Declining leaves chosen_ at -1.
    connect(XiButton1, &GradientButton::clicked, this, &QDialog::reject);
    connect(bt2, &GradientButton::clicked, this, [this] { OpenScreen({.Screen = ScreenId::Standings}, this); });
    if (r[0]->isVisible()) {
        r[0]->setChecked(true);
        ShowOfferSquad(prompt.Clubs[0]);
    }
}

void TForm30::ShowOfferSquad(int club) {
    // Old rows go first, so the grid holds one club's squad at a time.
    ljog->ClearRows();
    for (const OfferSquadRow &p : OfferSquad(club)) {
        const int row = ljog->AddRow();
        // The star column takes a picture index: 1 for a star player, 0 for others.
        ljog->SetNumber("estrela", row, p.Star ? 1 : 0);
        ljog->SetCell("pos", row, Q(p.Position));
        ljog->SetCell("nome", row, Q(p.Name));
        ljog->SetCell("forca", row, QString::number(p.Strength));
        ljog->SetCell("energia", row, Q(p.Energy));
        ljog->SetCell("salario", row, Q(p.Salary));
        ljog->SetCell("valor", row, Q(p.Value));
        ljog->SetCell("hab", row, Q(p.Traits));
        ljog->SetCell("idade", row, QString::number(p.Age));
    }
}
