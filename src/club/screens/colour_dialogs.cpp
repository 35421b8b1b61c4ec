/*
 * Shows the current colours in ColourShape swatches and passes the player's picks to the club
 * code. The two dialogs differ in when they write: the row colours go out from each swatch's
 * signal, while the club's pair stays in the swatches until the button hands both over together.
 * Restoring the default row colours changes the game state first and then refreshes the swatches
 * from it.
 */
#include "club/screens/colour_dialogs.h"

#include "club/club_rows.h"
#include "club/colour_choices.h"
#include "platform/colour_shape.h"
#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
constexpr int RowsWidth = 300, RowsHeight = 250;
constexpr int ClubWidth = 280, ClubHeight = 170;

// The parent owns the shape and deletes it, so the pointers kept by the dialogs must not be
// deleted.
ColourShape *AddShape(QWidget *parent, const QString &name, const QRect &geometry, const QColor &colour) {
    auto *shape = new ColourShape(parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    shape->SetColour(colour);
    return shape;
}
}  // namespace

// The colour dialog opens through the modal runner (platform/colour_shape.h), so a test answers it
// as a player would.
TForm64::TForm64(const ScreenRequest &, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, RowsWidth, RowsHeight, DialogGreen());
    SetFreeOnClose(true);
    // Leaving with Esc undoes nothing: picks already made have been passed to SetRowColour.
    SetEscapeAction([this] { reject(); });
    AddLabel(this, "TntLabel1", {0, 8, RowsWidth, 24}, LanguageString(456), {TitleYellow(), 10, true, Qt::AlignCenter});
    XiButton1 = AddButton(this, "XiButton1", {RowsWidth - 34, 6, 26, 24}, "X");
    for (int group = 0; group < 5; ++group) {
        // Rows are 30 apart: group 0 starts at 44 and group 4 at 164, ending at 186, just above
        // the button at 200.
        const int top = 44 + 30 * group;
        AddLabel(this, QString("Label%1").arg(group + 1), {60, top, 40, 22},
                 QString::fromStdU16String(PositionLetters[static_cast<std::size_t>(group)]), {Qt::white, 9, true});
        Shapes[group] = AddShape(this, QString("Shape%1").arg(group + 1), {110, top, 120, 22}, {});
        // The group is captured by value, because the loop variable is gone by the time a colour
        // is chosen.
        connect(Shapes[group], &ColourShape::colourChosen, this,
                [group](const QColor &colour) { SetRowColour(group, FromQColor(colour)); });
    }
    bt3 = AddButton(this, "bt3", {RowsWidth / 2 - 80, 200, 160, 32}, LanguageString(457));
    connect(bt3, &GradientButton::clicked, this, &TForm64::bt3Click);
    // The main window repaints its grid when this dialog has closed.
    connect(XiButton1, &GradientButton::clicked, this, &QDialog::accept);
    ShowColours();
}

void TForm64::ShowColours() {
    for (int group = 0; group < 5; ++group) Shapes[group]->SetColour(ToQColor(GameState.PositionColours[group]));
}

void TForm64::bt3Click() {
    // The order matters: ShowColours reads the game state, so calling it first would leave the old
    // colours on screen.
    RestoreDefaultRowColours();
    ShowColours();
}

TForm86::TForm86(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), club_(request.Team >= 0 ? request.Team : GameState.CurrentClub) {
    StyleForm(*this, ClubWidth, ClubHeight, DialogGreen());
    SetStayOnTop(true);
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    AddLabel(this, "label7", {0, 8, ClubWidth, 24}, LanguageString(69), {TitleYellow(), 10, true, Qt::AlignCenter});
    // The index is checked before Teams is read; for a number that is no club both swatches get an
    // invalid colour instead.
    const TTeam *team = IsClub(club_) ? &Teams[static_cast<std::size_t>(club_)] : nullptr;
    AddLabel(this, "TntLabel1", {16, 44, 130, 22}, LanguageString(708), {Qt::white, 9, true});
    Shape1 = AddShape(this, "Shape1", {150, 44, 110, 22}, team ? ToQColor(team->BackColour) : QColor());
    AddLabel(this, "TntLabel2", {16, 76, 130, 22}, LanguageString(709), {Qt::white, 9, true});
    Shape2 = AddShape(this, "Shape2", {150, 76, 110, 22}, team ? ToQColor(team->TextColour) : QColor());
    XiButton1 = AddButton(this, "XiButton1", {ClubWidth / 2 - 50, 120, 100, 32}, "OK");
    connect(XiButton1, &GradientButton::clicked, this, &TForm86::XiButton1Click);
}

// Accepted only when the colours changed, so the main window redraws only then.
void TForm86::XiButton1Click() {
    // Until here the swatches alone hold the new picks, so Esc discards them without touching the
    // club.
    if (SetClubColours(club_, FromQColor(Shape1->Colour()), FromQColor(Shape2->Colour()))) accept();
    else reject();
}
