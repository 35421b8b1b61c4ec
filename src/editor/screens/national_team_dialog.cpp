/*
 * Collects the country, level, coach, two colours and crest of a national team and hands them to
 * the editor's core, either as a new team or as changes to an existing one. The flag editing_,
 * taken from the request, picks the captions, whether the controls start from stored values, how
 * the crest is kept and which command runs. Clicking the crest picture opens the picker screen and
 * shows what it returns. A refused command leaves the dialog open with its contents; a successful
 * one records the country in added_ and accepts.
 */
#include "editor/screens/national_team_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "editor/editor_tables.h"
#include "editor/national_commands.h"
#include "platform/colour_shape.h"
#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/message_boxes.h"
#include "platform/screen_registry.h"
#include "state/codepage.h"
#include "state/crest_paths.h"

namespace {
constexpr int FormWidth = 360, FormHeight = 330;
constexpr int LabelLeft = 16, BoxLeft = 150, BoxWidth = 194;
constexpr int MaxNationalLevel = 25;

// The width stops 4 pixels short of the boxes: 150 - 16 - 4 = 130, so a caption ends at 146.
QLabel *Caption(QWidget *parent, int top, const QString &text) {
    return AddLabel(parent, {}, {LabelLeft, top, BoxLeft - LabelLeft - 4, 22}, text, {Qt::white, 9, true});
}
}  // namespace

TForm73::TForm73(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), editing_(request.Kind == 1), country_(request.Team) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetStayOnTop(true);
    Label12 = AddLabel(this, "Label12", {0, 8, FormWidth, 24}, editing_ ? "Editar Seleção" : "Adicionar Seleção",
                       {TitleYellow(), 11, true, Qt::AlignCenter});
    Caption(this, 42, "Pais:");
    combo1 = AddComboBox<HtmlComboBox>(this, "combo1", {BoxLeft, 42, BoxWidth, 22});
    // The items stand in country id order, so an item's index is used directly as the country,
    // both when filling the form and in BitBtn1Click.
    FillCountryComboById(*combo1);
    combo1->setMaxVisibleItems(16);
    // No country is chosen for a new team until the player picks one.
    combo1->setCurrentIndex(-1);
    Caption(this, 72, "Nível:");
    ComboBox1 = AddComboBox<QComboBox>(this, "ComboBox1", {BoxLeft, 72, 70, 22});
    for (int level = 1; level <= MaxNationalLevel; ++level) ComboBox1->addItem(QString::number(level));
    // Items start at level 1, so index 14 is level 15.
    ComboBox1->setCurrentIndex(14);
    Caption(this, 102, "Técnico:");
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    Edit3->setGeometry(BoxLeft, 102, BoxWidth, 22);
    Edit3->setMaxLength(MaxNationalCoachName);
    Caption(this, 132, "Cor de fundo:");
    Shape1 = new ColourShape(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(BoxLeft, 132, 50, 22);
    Shape1->SetColour(Qt::white);
    Caption(this, 162, "Cor de texto:");
    Shape2 = new ColourShape(this);
    Shape2->setObjectName("Shape2");
    Shape2->setGeometry(BoxLeft, 162, 50, 22);
    Shape2->SetColour(Qt::black);
    Caption(this, 192, "Símbolo (opcional):");
    image1 = new QLabel(this);
    image1->setObjectName("image1");
    image1->setGeometry(BoxLeft, 192, 64, 64);
    image1->setAlignment(Qt::AlignCenter);
    image1->setStyleSheet("border: 1px dashed white;");
    image1->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so presses on the crest are caught in eventFilter.
    image1->installEventFilter(this);
    Label13 = AddLabel(this, "Label13", {BoxLeft + 70, 210, 124, 30}, "Clique para selecionar",
                       {Qt::white, 8, false, Qt::AlignLeft | Qt::AlignVCenter, true});
    BitBtn1 = AddButton(this, "BitBtn1", {70, 280, 100, 30}, editing_ ? "Ok" : "Adicionar");
    BitBtn2 = AddButton(this, "BitBtn2", {190, 280, 100, 30}, "Cancelar");
    connect(BitBtn1, &GradientButton::clicked, this, &TForm73::BitBtn1Click);
    connect(BitBtn2, &GradientButton::clicked, this, &QDialog::reject);
    // From here on the controls take the stored team's values; a new team keeps the defaults set
    // above.
    if (!editing_) return;
    const EditorNationalTeam *team = ListedNationalTeam(TheEditorTables(), country_);
    if (!team) return;
    const TNationalSquad &squad = team->Squad;
    combo1->setCurrentIndex(squad.Country);
    // The country identifies the team being edited, so it cannot be changed here.
    combo1->setEnabled(false);
    // Level 25 selects item 24, while a stored 0 or 26 selects nothing. If no level is then
    // chosen, BitBtn1Click sends 0.
    ComboBox1->setCurrentIndex(squad.Level >= 1 && squad.Level <= MaxNationalLevel ? squad.Level - 1 : -1);
    Edit3->setText(QString::fromStdU16String(Cp1252ToUtf16(squad.CoachName.view())));
    Shape1->SetColour(ToQColor(squad.BackColour));
    Shape2->SetColour(ToQColor(squad.TextColour));
    ShowCrest(std::string(squad.CrestName.view()));
}

// Fits the picture into the 64 by 64 label without distortion, so one of 128 by 64 is drawn at 64
// by 32. When no picture can be loaded, the previous one and the click hint stay as they are.
void TForm73::ShowCrest(const std::string &crestName) {
    QPixmap crest(QString::fromStdString(GetCrestPathFor(false, Cp1252ToUtf8(crestName))));
    if (crest.isNull()) return;
    image1->setPixmap(crest.scaled(image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label13->hide();
}

bool TForm73::eventFilter(QObject *watched, QEvent *event) {
    // Returning true ends the handling of the press here; other events go on to the base form.
    if (watched == image1 && event->type() == QEvent::MouseButtonPress) {
        image1MouseDown();
        return true;
    }
    return GameForm::eventFilter(watched, event);
}

void TForm73::image1MouseDown() {
    ScreenRequest request{.Screen = ScreenId::EditorCrestPicker, .Team = country_,
                          .Kind = editing_ ? CrestForNationalEdit : CrestForNewNationalTeam};
    ScreenOutcome picked = OpenScreen(request, this);
    if (picked.Result != QDialog::Accepted) return;
    // An edited team's crest is stored by the picker; a new team's goes with the team when it is added.
    if (!editing_) newTeamCrest_ = picked.Text;
    ShowCrest(picked.Text);
}

void TForm73::BitBtn1Click() {
    NationalTeamFields fields;
    fields.Country = editing_ ? country_ : combo1->currentIndex();
    fields.Coach = Edit3->text().toStdU16String();
    // The reverse of the constructor's mapping: item 0 is level 1, and no selection (-1) becomes
    // 0.
    fields.Level = ComboBox1->currentIndex() + 1;
    fields.BackColour = FromQColor(Shape1->Colour());
    fields.TextColour = FromQColor(Shape2->Colour());
    // Never filled during an edit, because image1MouseDown keeps the picked name only for a new
    // team.
    fields.CrestName = newTeamCrest_;
    EditorResult result = editing_ ? EditNationalTeam(TheEditorTables(), country_, fields)
                                   : AddNationalTeam(TheEditorTables(), fields);
    if (!result.Done) {
        QString text = QString::fromStdU16String(result.ShownText());
        if (!text.isEmpty()) ShowMessageBox(text, MessageIcon::Error, this);
        return;
    }
    // Set only after success, so OutcomeText gives -1 for a cancelled dialog.
    added_ = fields.Country;
    accept();
}
