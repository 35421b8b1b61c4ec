/*
 * Takes a player's name, position, side, characteristics, age, nationality and star mark, and
 * sends them to the editor's core as a new player or as changes to an existing one. PlayerDialog
 * holds the common part: it builds the controls, handles the shortcut keys, reads the controls in
 * Fields and closes or stays open in Finish. TForm5 and TForm6 set the starting values and choose
 * the command. The characteristic lists depend on the position, so they must be refilled for it
 * before an item is selected in them.
 */
#include "editor/screens/player_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "editor/editor_lists.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/message_boxes.h"
#include "state/codepage.h"
#include "state/language.h"

namespace {
constexpr int FormWidth = 330, FormHeight = 360;
constexpr int LabelLeft = 16, BoxLeft = 120, BoxWidth = 194;
// The nationality the next club player added is given at first: the last one added.
int32_t LastNationality = 0;

QLabel *Caption(QWidget *parent, int top, int text) {
    return AddLabel(parent, {}, {LabelLeft, top, BoxLeft - LabelLeft - 4, 22}, LanguageString(text), {Qt::white, 9, true});
}
}  // namespace

PlayerDialog::PlayerDialog(const ScreenRequest &request, int titleText, QWidget *parent) : GameForm(parent) {
    // Must be set before CreateControls, which hides the nationality box for a national team.
    team_ = {request.Kind == 1, request.Team};
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetStayOnTop(true);
    SetKeyPreview(true);
    // The lambda runs on the key press, when the derived form is fully built, so it reaches that
    // form's own BitBtn1Click.
    SetEnterAction([this] { BitBtn1Click(); });
    CreateControls(titleText);
    FillCharacteristicLists(0);
}

void PlayerDialog::CreateControls(int titleText) {
    label9 = AddLabel(this, "label9", {0, 8, FormWidth, 24}, LanguageString(titleText),
                      {TitleYellow(), 11, true, Qt::AlignCenter});
    Caption(this, 42, 129);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(BoxLeft, 42, BoxWidth, 22);
    Edit1->setMaxLength(MaxTypedPlayerName);
    Caption(this, 72, 763);
    combobox1 = AddComboBox<QComboBox>(this, "combobox1", {BoxLeft, 72, 80, 22});
    for (const std::u16string &letter : PositionLetters) combobox1->addItem(QString::fromStdU16String(letter));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that sets the position must refill the lists itself, as TForm6 does.
    connect(combobox1, &QComboBox::activated, this, [this](int item) { FillCharacteristicLists(item); });
    Caption(this, 102, 130);
    combobox4 = AddComboBox<QComboBox>(this, "combobox4", {BoxLeft, 102, BoxWidth, 22});
    combobox4->addItems({LanguageString(152), LanguageString(154)});
    Caption(this, 132, 744)->setVisible(!team_.National);
    combo1 = AddComboBox<HtmlComboBox>(this, "combo1", {BoxLeft, 132, BoxWidth, 22});
    FillSortedCountryCombo(*combo1);
    combo1->setMaxVisibleItems(16);
    // National players are of their team's country.
    combo1->setVisible(!team_.National);
    Caption(this, 162, 762);
    combobox2 = AddComboBox<QComboBox>(this, "combobox2", {BoxLeft, 162, BoxWidth, 22});
    combobox3 = AddComboBox<QComboBox>(this, "combobox3", {BoxLeft, 192, BoxWidth, 22});
    Caption(this, 222, 748);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setGeometry(BoxLeft, 222, BoxWidth - 40, 22);
    TrackBar1->setRange(MinPlayerAge, MaxPlayerAge);
    Label5 = AddLabel(this, "Label5", {BoxLeft + BoxWidth - 34, 222, 34, 22}, {}, {Qt::white, 9, true});
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int age) { Label5->setText(QString::number(age)); });
    TrackBar1->setValue(25);
    // The slider signals only a change of value, so the label is also set directly in case it
    // already stood at 25.
    Label5->setText("25");
    CheckBox1 = new QCheckBox(LanguageString(761), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(BoxLeft, 252, BoxWidth, 22);
    CheckBox1->setStyleSheet("color: white;");
    BitBtn1 = AddButton(this, "BitBtn1", {60, 300, 96, 30}, "OK");
    BitBtn2 = AddButton(this, "BitBtn2", {174, 300, 96, 30}, "Cancel");
    connect(BitBtn1, &GradientButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &GradientButton::clicked, this, &QDialog::reject);
}

// Puts the same characteristics into both lists and selects the first in each, so a change of
// position drops the earlier choices. The labels name the shortcut keys of FormKeyDown: item 0
// reads F1 in the first list and 0 in the second.
void PlayerDialog::FillCharacteristicLists(int position) {
    combobox2->clear();
    combobox3->clear();
    for (int item = 0; item < CharacteristicItems(position); ++item) {
        int32_t code = CharacteristicCode(position, item);
        QString name = QString::fromStdU16String(TraitLongNames[code]);
        combobox2->addItem("F" + QString::number(item + 1) + " - " + name);
        combobox3->addItem(QString::number(item) + " - " + name);
    }
    combobox2->setCurrentIndex(0);
    combobox3->setCurrentIndex(0);
}

PlayerFields PlayerDialog::Fields() const {
    PlayerFields fields;
    int position = combobox1->currentIndex();
    fields.Name = Edit1->text().toStdU16String();
    fields.Position = position;
    fields.Side = combobox4->currentIndex();
    // An item index has a meaning only together with the position, so both are needed to get the
    // stored code.
    fields.Characteristic1 = CharacteristicCode(position, combobox2->currentIndex());
    fields.Characteristic2 = CharacteristicCode(position, combobox3->currentIndex());
    fields.Age = TrackBar1->value();
    // The country list is sorted, so its index must be converted to a country id. National players
    // get 0, as their box is hidden.
    fields.Nationality = team_.National ? 0 : SortedCountryOfItem(combo1->currentIndex());
    fields.Star = CheckBox1->isChecked();
    return fields;
}

void PlayerDialog::Finish(const EditorResult &result) {
    if (result.Done) {
        accept();
        return;
    }
    QString text = QString::fromStdU16String(result.ShownText());
    if (!text.isEmpty()) ShowMessageBox(text, MessageIcon::Error, this);
    // A squad without a free slot takes nobody: the dialog goes. Anything the player can put right
    // keeps it open with what he typed.
    if (result.Fault == EditorFault::SquadFull || result.Fault == EditorFault::NoTeam) reject();
}

bool PlayerDialog::FormKeyDown(QKeyEvent *event) {
    // F1 to F10 choose items 0 to 9 of the first list, and the digits choose the item of the same
    // number in the second: F3 takes item 2, while 3 takes item 3. These keys count as handled
    // even when the list is too short for them.
    int key = event->key();
    // A key beyond a list's items chooses nothing.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F10) {
        int item = key - Qt::Key_F1;
        if (item < combobox2->count()) combobox2->setCurrentIndex(item);
        return true;
    }
    // Digits typed into the name box are part of the name.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !Edit1->hasFocus()) {
        int item = key - Qt::Key_0;
        if (item < combobox3->count()) combobox3->setCurrentIndex(item);
        return true;
    }
    return false;
}

TForm5::TForm5(const ScreenRequest &request, QWidget *parent) : PlayerDialog(request, 752, parent) {
    // Converts the country id to its place in the sorted list; the reverse of what Fields does.
    combo1->setCurrentIndex(SortedItemOfCountry(LastNationality));
    Edit1->setFocus();
}

void TForm5::BitBtn1Click() {
    PlayerFields fields = Fields();
    EditorResult result = AddPlayer(TheEditorTables(), team_, fields);
    // Remembered only once the player was added. National teams are left out because their 0 from
    // Fields would replace the last real choice.
    if (result.Done && !team_.National) LastNationality = fields.Nationality;
    Finish(result);
}

TForm6::TForm6(const ScreenRequest &request, QWidget *parent) : PlayerDialog(request, 753, parent), slot_(request.Player) {
    SetEscapeAction([this] { reject(); });
    // Looks for the player by slot number, not by position in the rows. If no row has that slot,
    // the controls keep their defaults.
    for (const SquadRow &player : SquadRows(TheEditorTables(), team_)) {
        if (player.Slot != slot_) continue;
        Edit1->setText(QString::fromStdU16String(Cp1252ToUtf16(player.Name)));
        combobox1->setCurrentIndex(player.Position);
        // Must come before the loop below, since refilling puts both lists back on item 0.
        FillCharacteristicLists(player.Position);
        for (int item = 0; item < CharacteristicItems(player.Position); ++item) {
            // Searches for the item whose code is stored, as the lists hold indexes and not codes.
            // A code that the position does not offer leaves the first item selected.
            if (CharacteristicCode(player.Position, item) == player.Characteristic1) combobox2->setCurrentIndex(item);
            if (CharacteristicCode(player.Position, item) == player.Characteristic2) combobox3->setCurrentIndex(item);
        }
        // A stored side other than 1 is shown as the first item, and is saved as 0 unless it is
        // changed.
        combobox4->setCurrentIndex(player.Side == 1 ? 1 : 0);
        TrackBar1->setValue(player.Age);
        CheckBox1->setChecked(player.Star);
        if (!team_.National) combo1->setCurrentIndex(SortedItemOfCountry(player.Nationality));
    }
}

// Sends all the fields, changed or not, for the slot the dialog was opened on.
void TForm6::BitBtn1Click() { Finish(EditPlayer(TheEditorTables(), team_, slot_, Fields())); }
