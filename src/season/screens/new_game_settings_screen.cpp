/*
 * Collects the options of a new game and turns them into a NewGameSettings. The constructor builds
 * the controls, scales them and lists the countries that ScanClubFiles offers; from then on the
 * widgets themselves hold the state, with a tick being the text "1" in the grid's tick column.
 * CurrentSettings reads them back, and Start passes the result to ConfirmNewGameSettings, going on
 * to the club choice only if it is confirmed. The number of coaches is also written to GameState
 * as soon as it is chosen.
 */
#include "season/screens/new_game_settings_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/message_boxes.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "season/new_game_lists.h"
#include "platform/html_captions.h"
#include "platform/large_screen.h"
#include "state/tables.h"

namespace {
// Laid out for a screen 800 pixels wide, like every large screen.
constexpr int FormWidth = 800, FormHeight = 600;
constexpr int LeftColumn = 24, LeftWidth = 356;
constexpr int RightColumn = 404, RightWidth = 372;
// Captions start at 24 + 28 = 52, 8 pixels right of the box, and AddSwitch gives them the 328 that
// remain up to the column's edge at 380.
constexpr int SwitchStep = 34, BoxSize = 20, SwitchLabelLeft = LeftColumn + 28;

// The grid is addressed by these keys instead of column numbers, and a click reports the key too,
// which is how list1CellClick knows the tick column.
const char *const FlagColumn = "nxbandeira";
const char *const TickColumn = "nxmarca";
const char *const NameColumn = "nxpais";
const char *const ClubsColumn = "nxtimes";
const char *const CountryColumn = "nxid";

}  // namespace

TForm9::TForm9(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetSwallowAltF4(true);
    CreateTexts();
    CreateCompetitionSwitches();
    CreateCountryList();
    CreateCoachesAndButtons();
    // Scaling comes after the controls exist, and the ratio it returns is needed to size the
    // grid's columns and rows.
    SizeCountryList(ScaleLargeScreen(this));
    FillCountryList(ScanClubFiles());
    // Matches the combo's first entry; setCurrentIndex emits no activated, so ComboBox2Select has
    // not run yet.
    GameState.HumanCount = 1;
}

void TForm9::CreateTexts() {
    tntl1 = AddHtmlLabel(this, "tntl1", {LeftColumn, 12, FormWidth - 2 * LeftColumn, 34},
                         CentredShadowed(LanguageString(10)), 16, TitleYellow());
    lab2 = AddHtmlLabel(this, "lab2", {LeftColumn, 60, LeftWidth, 22}, Shadowed(LanguageString(11)), 11,
                        TitleYellow());
    // The game's own markup spells the alignment so; the label reads it as "right".
    lab3 = AddHtmlLabel(this, "lab3", {RightColumn, 60, RightWidth, 22},
                        "<p align=\"rigth\"><shad>" + LanguageString(12) + "</shad></p>", 11, TitleYellow());
}

// Returns a box that starts checked and that the form owns as its parent; text is the number of
// the caption's language entry.
QCheckBox *TForm9::AddSwitch(const QString &name, int top, int text) {
    auto *box = new QCheckBox(this);
    box->setObjectName(name);
    box->setGeometry(LeftColumn, top + 2, BoxSize, BoxSize);
    box->setChecked(true);
    // The caption is a label of its own beside the box, at the box's height; a click on it is a
    // click on the box.
    // A long caption takes a second line.
    HtmlLabel *label = AddHtmlLabel(this, name + "Label",
                                    {SwitchLabelLeft, top + 4, LeftColumn + LeftWidth - SwitchLabelLeft, SwitchStep},
                                    Shadowed(LanguageString(text)));
    connect(label, &HtmlLabel::clicked, box, &QCheckBox::click);
    return box;
}

void TForm9::CreateCompetitionSwitches() {
    ComboBox1 = AddComboBox<QComboBox>(this, "ComboBox1", {LeftColumn, 92, 260, 24});
    ComboBox1->addItem(LanguageString(13));
    ComboBox1->addItem(LanguageString(14));
    ComboBox1->setCurrentIndex(0);
    // top runs down the column as the calls are made: 132, 166 and 200 for the first three
    // switches, 244 for the heading with its extra 10, then 278 to 380 for the other four.
    int top = 132;
    ckcopa = AddSwitch("ckcopa", top, 15);
    ckinter1 = AddSwitch("ckinter1", top += SwitchStep, 16);
    ckinter2 = AddSwitch("ckinter2", top += SwitchStep, 17);
    AddHtmlLabel(this, "lab4", {LeftColumn, top += SwitchStep + 10, LeftWidth, 22}, Shadowed(LanguageString(18)), 11,
                 TitleYellow());
    ckcopamundo = AddSwitch("ckcopamundo", top += SwitchStep, 19);
    ckcopa2 = AddSwitch("ckcopa2", top += SwitchStep, 20);
    ckeurocopa = AddSwitch("ckeurocopa", top += SwitchStep, 21);
    ckcopaamerica = AddSwitch("ckcopaamerica", top += SwitchStep, 22);
    // clicked follows a user's click or click(), which the captions use, but not setChecked, so
    // the two handlers can set each other's box without calling each other.
    connect(ckinter1, &QCheckBox::clicked, this, &TForm9::ckinter1Click);
    connect(ckinter2, &QCheckBox::clicked, this, &TForm9::ckinter2Click);
}

void TForm9::CreateCountryList() {
    AddHtmlLabel(this, "lab5", {RightColumn, 90, RightWidth, 20}, Shadowed(LanguageString(23)));
    list1 = new NxGrid(this);
    list1->setObjectName("list1");
    list1->setGeometry(RightColumn, 114, RightWidth, 320);
    list1->AddColumn(FlagColumn, GridColumnKind::Image);
    list1->AddColumn(TickColumn, GridColumnKind::Image);
    list1->AddColumn(NameColumn, GridColumnKind::Text, "País");
    list1->AddColumn(ClubsColumn, GridColumnKind::Number, "Times");
    list1->AddColumn(CountryColumn, GridColumnKind::Number);
    list1->SetPictures(FlagColumn, &CountryFlags());
    list1->SetPictures(TickColumn, &TickPictures());
    list1->horizontalHeader()->setSectionResizeMode(list1->ColumnIndex(NameColumn), QHeaderView::Stretch);
    // Hidden, but needed: CurrentSettings reads the country from this cell. A row's position would
    // not do, since the list can be sorted.
    list1->SetColumnVisible(CountryColumn, false);
    list1->SetSortable(NameColumn, true);
    list1->SetSortable(ClubsColumn, true);
    list1->SetSelectionColours(Qt::white, QColor(20, 90, 40));
    connect(list1, &NxGrid::cellClicked, this, &TForm9::list1CellClick);
}

// The name column gets no width because it stretches over whatever the others leave.
void TForm9::SizeCountryList(ScaleRatio ratio) {
    list1->SetColumnWidth(FlagColumn, ScaleValue(28, ratio));
    list1->SetColumnWidth(TickColumn, ScaleValue(24, ratio));
    list1->SetColumnWidth(ClubsColumn, ScaleValue(100, ratio));
    list1->SetRowHeight(ScaleValue(20, ratio));
}

void TForm9::CreateCoachesAndButtons() {
    bt1 = AddButton(this, "bt1", {RightColumn, 442, 130, 26}, LanguageString(24));
    connect(bt1, &GradientButton::clicked, this, &TForm9::XiButton3Click);
    AddHtmlLabel(this, "lab6", {RightColumn + 140, 440, RightWidth - 140, 34}, CentredShadowed(LanguageString(26)), 8,
                 Qt::white, false);
    AddHtmlLabel(this, "lab7", {RightColumn, 494, 250, 24}, CentredShadowed(LanguageString(27)));
    ComboBox2 = AddComboBox<QComboBox>(this, "ComboBox2", {RightColumn + 262, 492, 60, 24});
    for (int coaches = 1; coaches <= MaxHumanCoaches; ++coaches) ComboBox2->addItem(QString::number(coaches));
    ComboBox2->setCurrentIndex(0);
    connect(ComboBox2, &QComboBox::activated, this, &TForm9::ComboBox2Select);
    xibutton1 = AddButton(this, "xibutton1", {LeftColumn, FormHeight - 52, 150, 32}, LanguageString(30));
    xibutton1->SetColours(QColor(180, 70, 55), QColor(110, 25, 20));
    connect(xibutton1, &GradientButton::clicked, this, &TForm9::XiButton1Click);
    xibutton2 = AddButton(this, "xibutton2", {FormWidth - LeftColumn - 150, FormHeight - 52, 150, 32},
                          LanguageString(29));
    connect(xibutton2, &GradientButton::clicked, this, &TForm9::XiButton2Click);
}

void TForm9::FillCountryList(const ClubFileScan &scan) {
    const QString clubs = " " + LanguageString(25);
    for (const OfferedCountry &offered : scan.Offered) {
        int row = list1->AddRow();
        list1->SetNumber(FlagColumn, row, offered.Country);
        list1->SetCell(TickColumn, row, "0");
        list1->SetCell(NameColumn, row, CountryNameString(offered.Country));
        // Shown with its word, sorted by the count.
        list1->SetNumber(ClubsColumn, row, offered.ValidClubs);
        int column = list1->ColumnIndex(ClubsColumn);
        // SetNumber has stored the count; only the text is replaced here, directly in the cell,
        // which is why CellChanged is called afterwards.
        list1->Model().Cell(column, row)->text = QString::number(offered.ValidClubs) + clubs;
        list1->Model().CellChanged(column, row);
        list1->SetNumber(CountryColumn, row, offered.Country);
    }
}

void TForm9::list1CellClick(const QString &column, int row) {
    if (column != TickColumn || row < 0 || row >= list1->RowCount()) return;
    list1->SetCell(TickColumn, row, list1->CellText(TickColumn, row) == "1" ? "0" : "1");
}

void TForm9::XiButton3Click() {
    for (int row = 0; row < list1->RowCount(); ++row) list1->SetCell(TickColumn, row, "1");
}

// Switching the first cup back on does not restore the second, which stays off until it is
// clicked.
void TForm9::ckinter1Click() {
    if (!ckinter1->isChecked()) ckinter2->setChecked(false);
}

void TForm9::ckinter2Click() {
    if (ckinter2->isChecked() && !ckinter1->isChecked()) ckinter1->setChecked(true);
}

void TForm9::ComboBox2Select(int index) { GameState.HumanCount = index + 1; }

// Changes nothing, so it can be called at any time once the controls exist. Countries come in the
// list's present order, and having none ticked is no error here: XiButton2Click checks for it.
NewGameSettings TForm9::CurrentSettings() const {
    NewGameSettings settings;
    for (int row = 0; row < list1->RowCount(); ++row)
        if (list1->CellText(TickColumn, row) == "1") settings.Countries.push_back(list1->CellInt(CountryColumn, row));
    settings.LeagueFormat = ComboBox1->currentIndex() == 0 ? TenClubDivisions : TwentyClubDivisions;
    settings.NationalCups = ckcopa->isChecked();
    settings.ContinentalCup1 = ckinter1->isChecked();
    // The pair is tested again here because setChecked from code bypasses the click handlers.
    settings.ContinentalCup2 = ckinter2->isChecked() && ckinter1->isChecked();
    settings.WorldCup = ckcopamundo->isChecked();
    settings.FixedWorldCupGroups = ckcopa2->isChecked();
    settings.EuropeanNationsCup = ckeurocopa->isChecked();
    settings.AmericasNationsCup = ckcopaamerica->isChecked();
    settings.HumanCount = ComboBox2->currentIndex() + 1;
    return settings;
}

void TForm9::XiButton2Click() {
    NewGameSettings settings = CurrentSettings();
    // Answers an empty selection before ConfirmNewGameSettings is called at all.
    if (settings.Countries.empty()) {
        ShowMessageBox(LanguageString(31), MessageIcon::None, this);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SettingsOutcome outcome = ConfirmNewGameSettings(settings);
    if (outcome == SettingsOutcome::Confirmed) {
        // The club choice belongs to the start menu, as this screen does: it is about to go.
        OpenScreen({.Screen = ScreenId::ClubChoice}, parentWidget());
        close();
    }
    // Override cursors stack, so this must pair with the one set above; it comes before the
    // message so that the box does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (outcome == SettingsOutcome::NoCountry) ShowMessageBox(LanguageString(31), MessageIcon::None, this);
}

// The clearing and the close happen even without a parent; only showing the menu depends on one.
void TForm9::XiButton1Click() {
    ClearNewGameLists();
    // The start menu is this screen's parent; it was hidden while the screen is open.
    if (parentWidget()) parentWidget()->window()->show();
    close();
}
