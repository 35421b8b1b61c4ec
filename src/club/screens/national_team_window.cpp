/*
 * Shows one national team's day and leads from it to the line-up screen. The constructor lays out
 * the widgets, opens the turn, saves if that call asks for it, and then fills the window through
 * RefreshNationalWindow, which reads the team from GameState.CurrentNationalTeam. Play copies that
 * team into CurrentClub and switches the line-up to national mode before opening it. The window
 * closes only when the line-up screen is accepted. Saving has one path, shared by the opening
 * turn, the menu and F2.
 */
#include "club/screens/national_team_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "flow/save_game.h"
#include "club/squad_rules.h"
#include "match/national_window.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/large_screen.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "platform/picture_list.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/tables.h"

namespace {

// The colour holds red in its lowest byte, then green, then blue, while a style sheet wants red
// first. For example 0x000000FF becomes #ff0000 and 0x00FF0000 becomes #0000ff.
QString ColourSheet(Colour colour) {
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return c.name();
}
}  // namespace

TForm75::TForm75(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 800, 600, DarkGreen(), SecondBackgroundTile);
    SetSwallowAltF4(true);
    SetKeyPreview(true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(10, 10, 780, 110);
    Panel1->setAutoFillBackground(true);
    escudo = AddPictureBox(Panel1, "escudo", {10, 10, 88, 88}, {});
    Label1 = AddLabel(Panel1, "Label1", {110, 8, 380, 28}, {}, {Qt::white, 16, true});
    AddLabel(Panel1, "Label12", {110, 40, 90, 20}, LanguageString(67), {Qt::white, 9, true});
    Label3 = AddLabel(Panel1, "Label3", {200, 40, 290, 20}, {}, {Qt::white, 10, true});
    label21 = AddLabel(Panel1, "label21", {110, 62, 380, 20}, {}, {Qt::white, 10, true});
    label22 = AddLabel(Panel1, "label22", {110, 84, 380, 20}, {}, {Qt::white, 10, true});
    Image2 = AddPictureBox(Panel1, "Image2", {510, 12, 32, 22}, {});
    label5 = AddLabel(Panel1, "label5", {550, 10, 220, 24}, {}, {TitleYellow(), 10, true});
    label6 = AddLabel(Panel1, "label6", {510, 40, 260, 40}, {}, {TitleYellow(), 11, true, Qt::AlignLeft, true});
    AddLabel(this, "TntLabel2", {20, 128, 200, 20}, LanguageString(105), {TitleYellow(), 9, true});
    AddLabel(this, "TntLabel3", {230, 128, 200, 20}, LanguageString(94), {TitleYellow(), 9, true});
    gridview1 = new NxGrid(this);
    gridview1->setObjectName("gridview1");
    gridview1->setGeometry(10, 152, 780, 390);
    gridview1->AddColumn("id", GridColumnKind::Number);
    gridview1->AddColumn("status", GridColumnKind::Text);
    gridview1->AddColumn("condicao", GridColumnKind::Image);
    gridview1->SetPictures("condicao", &EventIcons());
    // Each pair is a column name and the number of its header text. The names must match those
    // RefreshNationalWindow writes to.
    const std::pair<const char *, int> columns[] = {{"posicaojog", 128}, {"nome", 129},  {"funcaojog", 130},
                                                    {"forca", 131},      {"energia", 132}, {"habilidades", 136},
                                                    {"idade", 137},      {"moral", 138}};
    for (auto [column, text] : columns)
        gridview1->AddColumn(column, QString(column) == "energia" ? GridColumnKind::Progress : GridColumnKind::Text,
                             LanguageString(text));
    gridview1->SetProgressBar("energia", QColor(60, 170, 60));
    // Hidden columns are still filled for each row; id carries the player's number.
    for (const char *hidden : {"id", "status", "moral"}) gridview1->SetColumnVisible(hidden, false);
    gridview1->SetRowColours(Qt::white, QColor(0xFF, 0xFF, 0xEC));
    btjogar = AddButton(this, "btjogar", {640, 552, 150, 38}, LanguageString(68));
    thumb1 = AddButton(this, "thumb1", {10, 552, 150, 38}, LanguageString(94));
    thumb2 = AddButton(this, "thumb2", {170, 552, 110, 38}, "...");
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    // The key after the tab is only text shown in the menu. The key press itself is handled in
    // FormKeyDown, so a changed key has to be changed in both places.
    PopupMenu2->addAction("Salvar jogo\tF2", this, &TForm75::Save);
    PopupMenu2->addAction("Opções\tF3", this, [this] { OpenScreen({.Screen = ScreenId::Options}, this); });
    PopupMenu2->addAction("Sair do jogo", [] { QApplication::quit(); });
    // The menu opens with its corner at the button's top left, converted to screen coordinates
    // because popup expects those. popup returns at once, and the chosen action runs later.
    connect(thumb2, &GradientButton::clicked, this, [this] { PopupMenu2->popup(thumb2->mapToGlobal(QPoint(0, 0))); });
    connect(thumb1, &GradientButton::clicked, this,
            [this] { OpenScreen({.Screen = ScreenId::NationalTournament, .Kind = GameState.CurrentKind}, this); });
    connect(btjogar, &GradientButton::clicked, this, &TForm75::PlayClick);
    // The turn is opened before the refresh, because the refresh reads the current national team
    // from GameState. When a save is due, it is made before the squad is drawn.
    if (OpenNationalTeamTurn()) Save();
    RefreshNationalWindow();
    // Comes last, once the widgets have their places in the 800 by 600 layout.
    ScaleLargeScreen(this);
}

// Rebuilds the rows from nothing and overwrites the header texts, so it can be called again at any
// time after construction without doubling rows.
void TForm75::RefreshNationalWindow() {
    const int32_t team = GameState.CurrentNationalTeam;
    gridview1->ClearRows();
    for (const NationalSquadRow &p : NationalSquadRows(team)) {
        const int row = gridview1->AddRow();
        gridview1->SetNumber("id", row, p.Player);
        gridview1->SetCell("status", row, Q(p.Status));
        gridview1->SetCell("posicaojog", row, Q(p.Position));
        gridview1->SetCell("nome", row, Q(p.Name));
        gridview1->SetCell("funcaojog", row, Q(p.Role));
        gridview1->SetCell("forca", row, QString::number(p.Strength));
        gridview1->SetNumber("energia", row, p.Energy);
        gridview1->SetCell("habilidades", row, Q(p.Traits));
        gridview1->SetHint("habilidades", row, Q(p.TraitsHint));
        gridview1->SetCell("idade", row, QString::number(p.Age));
        gridview1->SetCell("moral", row, QString::number(p.Morale));
        // A condition of 0 leaves the cell unset instead of asking EventIcons for picture 0.
        if (p.Condition) gridview1->SetNumber("condicao", row, p.Condition);
    }
    const NationalHeader header = DescribeNationalTeamDay(team);
    label5->setText(Q(header.HostLine));
    Image2->setPixmap(CountryFlags().Picture(header.HostCountry));
    label6->setText(Q(header.Tournament));
    label21->setText(Q(header.OpponentName));
    label22->setText(Q(header.Stage));
    Label1->setText(Q(header.TeamName));
    Label3->setText(Q(header.CoachName));
    escudo->setPixmap(TeamCrest(team));
    CountAvailablePlayers(team);
    // A team number outside the table, such as -1, skips the colouring, and the panel keeps the
    // colours it had.
    if (team >= 0 && team < static_cast<int>(Teams.size())) {
        const TTeam &t = Teams[static_cast<std::size_t>(team)];
        // The background rule names Panel1 by its object name, so it does not spread to the child
        // widgets; the text colour rule is aimed at the labels inside the panel. Renaming the
        // object would lose the background.
        Panel1->setStyleSheet(QString("#Panel1 { background: %1 } QLabel { color: %2 }")
                                  .arg(ColourSheet(t.BackColour), ColourSheet(t.TextColour)));
    }
}

void TForm75::PlayClick() {
    // Both globals are set before the line-up screen opens, so it finds the national team as the
    // current club from its first step.
    GameState.CurrentClub = GameState.CurrentNationalTeam;
    LineupNationalMode = true;
    // The line-up screen hands the game on as it closes: the next team's window or the round.
    const ScreenOutcome outcome =
        OpenScreen({.Screen = ScreenId::Lineup, .Team = GameState.CurrentNationalTeam}, parentWidget());
    // With any other result the window stays open on the same team, and Play can be pressed again.
    if (outcome.Result == QDialog::Accepted) close();
}

void TForm75::Save() {
    SaveGame();
    // The file name is tested after SaveGame has run, so a name remembered during that save
    // counts. With no name, AutosaveWritten is not called.
    if (!RememberedSaveFile().empty()) AutosaveWritten();
}

// Returns true for the two keys it acts on and false for the rest.
bool TForm75::FormKeyDown(QKeyEvent *event) {
    if (event->key() == Qt::Key_F2) {
        Save();
        return true;
    }
    if (event->key() == Qt::Key_F3) {
        OpenScreen({.Screen = ScreenId::Options}, this);
        return true;
    }
    return false;
}
