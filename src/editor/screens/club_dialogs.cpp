/*
 * Builds the two club forms from the same small helpers and turns their boxes into one command for
 * the editor's core. Each helper places a label on the left and its control on the right at a
 * given height, so both forms share one layout. The create form starts from defaults and gathers a
 * NewClubFields; the edit form is filled from the live club and gathers a ClubHeaderChange. Levels
 * and countries travel as combo box indexes and are turned into stored values only when OK is
 * pressed. The core's result then decides whether the form closes.
 */
#include "editor/screens/club_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "editor/club_commands.h"
#include "editor/club_file_names.h"
#include "editor/editor_tables.h"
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
// Labels are BoxLeft - LabelLeft - 4 = 140 wide, and the boxes end at 158 + 216 = 374, inside the
// forms' width of 390.
constexpr int LabelLeft = 14, BoxLeft = 158, BoxWidth = 216;
constexpr int MaxClubLevel = 25;

QLineEdit *Box(QWidget *parent, const QString &name, int top, int text, int length) {
    AddLabel(parent, {}, {LabelLeft, top, BoxLeft - LabelLeft - 4, 22}, LanguageString(text), {Qt::white, 9, true});
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(BoxLeft, top, BoxWidth, 22);
    box->setMaxLength(length);
    return box;
}

// Item i stands for level first + i. Both forms pass 0, giving 26 items (0 to 25), and rely on
// that by using the index directly as the level; another start would need an offset wherever the
// index is read or set.
QComboBox *LevelBox(QWidget *parent, int top, int first) {
    AddLabel(parent, {}, {LabelLeft, top, BoxLeft - LabelLeft - 4, 22}, LanguageString(745), {Qt::white, 9, true});
    auto *levels = AddComboBox<QComboBox>(parent, "ComboBox1", {BoxLeft, top, 70, 22});
    for (int level = first; level <= MaxClubLevel; ++level) levels->addItem(QString::number(level));
    return levels;
}

// The items are in sorted order, so an index here is not a country code. It has to go through
// SortedCountryOfItem when read and SortedItemOfCountry when set.
HtmlComboBox *CountryBox(QWidget *parent, int top) {
    AddLabel(parent, {}, {LabelLeft, top, BoxLeft - LabelLeft - 4, 22}, LanguageString(744), {Qt::white, 9, true});
    auto *countries = AddComboBox<HtmlComboBox>(parent, "combo1", {BoxLeft, top, BoxWidth, 22});
    FillSortedCountryCombo(*countries);
    countries->setMaxVisibleItems(16);
    return countries;
}

ColourShape *ShapeBox(QWidget *parent, const QString &name, int top, int text, const QColor &colour) {
    AddLabel(parent, {}, {LabelLeft, top, BoxLeft - LabelLeft - 4, 22}, LanguageString(text), {Qt::white, 9, true});
    auto *shape = new ColourShape(parent);
    shape->setObjectName(name);
    shape->setGeometry(BoxLeft, top, 50, 22);
    shape->SetColour(colour);
    return shape;
}

// A refusal without text is silent: no empty message box is opened.
void ShowRefusal(const EditorResult &result, QWidget *owner) {
    QString text = QString::fromStdU16String(result.ShownText());
    if (!text.isEmpty()) ShowMessageBox(text, MessageIcon::Error, owner);
}

std::u16string Typed(const QLineEdit *box) { return box->text().toStdU16String(); }
}  // namespace

TForm7::TForm7(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 390, 420, DialogGreen());
    SetStayOnTop(true);
    label9 = AddLabel(this, "label9", {0, 8, 390, 24}, LanguageString(741), {TitleYellow(), 11, true, Qt::AlignCenter});
    Edit1 = Box(this, "Edit1", 40, 757, 25);
    Edit2 = Box(this, "Edit2", 68, 758, 25);
    Edit3 = Box(this, "Edit3", 96, 749, 25);
    Edit5 = Box(this, "Edit5", 124, 750, 30);
    ComboBox1 = LevelBox(this, 152, 0);
    // Index 10 is level 10, as the list starts at 0.
    ComboBox1->setCurrentIndex(10);
    combo1 = CountryBox(this, 180);
    combo1->setCurrentIndex(0);
    Shape1 = ShapeBox(this, "Shape1", 208, 759, Qt::white);
    Shape2 = ShapeBox(this, "Shape2", 236, 760, Qt::black);
    Edit4 = Box(this, "Edit4", 264, 765, MaxTypedClubFileName);
    Shape3 = AddLabel(this, "Shape3", {BoxLeft, 294, 72, 72}, {}, {});
    Shape3->setStyleSheet("border: 1px dashed white;");
    TntLabel6 = AddLabel(this, "TntLabel6", {BoxLeft + 80, 300, 150, 60}, LanguageString(764),
                         {Qt::white, 8, false, Qt::AlignLeft | Qt::AlignVCenter, true});
    // Created after Shape3 and laid over the same 72 x 72 square, so it is on top and receives the
    // clicks there; the hint beside it does not react.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(BoxLeft, 294, 72, 72);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
    Image1->installEventFilter(this);
    BitBtn1 = AddButton(this, "BitBtn1", {90, 378, 96, 30}, "OK");
    BitBtn2 = AddButton(this, "BitBtn2", {204, 378, 96, 30}, "Cancel");
    connect(BitBtn1, &GradientButton::clicked, this, &TForm7::BitBtn1Click);
    connect(BitBtn2, &GradientButton::clicked, this, &QDialog::reject);
}

bool TForm7::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1MouseDown();
        // Returning true ends the handling of this press; everything else goes on to the base
        // class.
        return true;
    }
    return GameForm::eventFilter(watched, event);
}

void TForm7::Image1MouseDown() {
    ScreenOutcome picked = OpenScreen({.Screen = ScreenId::EditorCrestPicker, .Kind = CrestForNewClub}, this);
    // Cancelling the picker keeps the crest chosen before, if there was one.
    if (picked.Result != QDialog::Accepted) return;
    pickedCrest_ = picked.Text;
    // The picker returns Windows-1252 bytes. They are kept unchanged for the club and converted to
    // UTF-8 only to build the path of the preview.
    QPixmap crest(QString::fromStdString(GetCrestPathFor(true, Cp1252ToUtf8(pickedCrest_))));
    Shape3->hide();
    TntLabel6->hide();
    // Scaled to fit with its proportions kept: a 144 x 72 picture is shown as 72 x 36, centred in
    // the square.
    Image1->setPixmap(crest.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TForm7::BitBtn1Click() {
    NewClubFields fields;
    fields.FullName = Typed(Edit1);
    fields.ShortName = Typed(Edit2);
    fields.Coach = Typed(Edit3);
    fields.Stadium = Typed(Edit5);
    fields.FileName = Typed(Edit4);
    fields.Country = SortedCountryOfItem(combo1->currentIndex());
    fields.Level = ComboBox1->currentIndex();
    fields.BackColour = FromQColor(Shape1->Colour());
    fields.TextColour = FromQColor(Shape2->Colour());
    fields.CrestName = pickedCrest_;
    EditorResult result = CreateClub(TheEditorTables(), fields);
    // After a refusal the form stays open with its boxes as typed, so the user can correct them
    // and press OK again.
    if (!result.Done) {
        ShowRefusal(result, this);
        return;
    }
    accept();
}

TForm4::TForm4(const ScreenRequest &request, QWidget *parent) : GameForm(parent), club_(request.Team) {
    StyleForm(*this, 390, 330, DialogGreen());
    SetStayOnTop(true);
    SetEnterAction([this] { BitBtn1Click(); });
    SetEscapeAction([this] { reject(); });
    label9 = AddLabel(this, "label9", {0, 8, 390, 24}, LanguageString(742), {TitleYellow(), 11, true, Qt::AlignCenter});
    Edit1 = Box(this, "Edit1", 40, 757, 25);
    Edit2 = Box(this, "Edit2", 68, 758, 25);
    Edit3 = Box(this, "Edit3", 96, 749, 25);
    Edit4 = Box(this, "Edit4", 124, 750, 30);
    ComboBox1 = LevelBox(this, 152, 0);
    combo1 = CountryBox(this, 180);
    Shape1 = ShapeBox(this, "Shape1", 208, 759, Qt::white);
    Shape2 = ShapeBox(this, "Shape2", 236, 760, Qt::black);
    BitBtn1 = AddButton(this, "BitBtn1", {90, 284, 96, 30}, "Ok");
    BitBtn2 = AddButton(this, "BitBtn2", {204, 284, 96, 30}, "Cancel");
    connect(BitBtn1, &GradientButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &GradientButton::clicked, this, &QDialog::reject);
    // If the club is no longer live, the boxes keep the state the helpers gave them; the form
    // still opens.
    if (const EditorClub *club = LiveClub(TheEditorTables(), club_)) {
        const TClubHeader &header = club->File.Header;
        // The header's texts are Windows-1252, while the boxes hold UTF-16.
        auto text = [](const auto &field) { return QString::fromStdU16String(Cp1252ToUtf16(field.view())); };
        Edit1->setText(text(header.FullName));
        Edit2->setText(text(header.ShortName));
        Edit3->setText(text(header.CoachName));
        Edit4->setText(text(header.Stadium));
        // A level above the list selects nothing: 30 gives index -1, where 12 gives index 12.
        ComboBox1->setCurrentIndex(header.Level <= MaxClubLevel ? header.Level : -1);
        combo1->setCurrentIndex(SortedItemOfCountry(header.Country));
        Shape1->SetColour(ToQColor(header.BackColour));
        Shape2->SetColour(ToQColor(header.TextColour));
    }
}

void TForm4::BitBtn1Click() {
    // Every box as it stands: a box left as it was gives the value it holds, an emptied one keeps it.
    ClubHeaderChange change;
    change.FullName = Typed(Edit1);
    change.ShortName = Typed(Edit2);
    change.Coach = Typed(Edit3);
    change.Stadium = Typed(Edit4);
    // With nothing selected the level is left out of the change, so a stored level the list cannot
    // show is not replaced by -1. The country below is handled the same way.
    if (ComboBox1->currentIndex() >= 0) change.Level = ComboBox1->currentIndex();
    if (combo1->currentIndex() >= 0) change.Country = SortedCountryOfItem(combo1->currentIndex());
    change.BackColour = FromQColor(Shape1->Colour());
    change.TextColour = FromQColor(Shape2->Colour());
    EditorResult result = ChangeClubHeader(TheEditorTables(), club_, change);
    if (!result.Done) {
        ShowRefusal(result, this);
        // Just these two faults keep the form open for another try. After any other fault the
        // message is shown and the form then closes as accepted.
        if (result.Fault == EditorFault::BadName || result.Fault == EditorFault::BadValue) return;
    }
    accept();
}
