/*
 * Shows the game's options as drop-down lists, tick boxes and a list of leagues to follow. There
 * is no confirm step: each control reads its current value when it is built and passes a change on
 * at once through SelectOptionCombo, SetOptionCheck or ToggleWatchedLeague. Closing therefore has
 * nothing to collect, and only asks whether the auto-save choice calls for saving the game. Each
 * league row carries its index in a hidden column, which ties a click back to the Leagues table.
 */
#include "flow/screens/options_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>

#include "flow/save_game.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/shared_pictures.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
constexpr int FormWidth = 680, FormHeight = 424;
constexpr int LeftColumn = 18, ComboLeft = 272, ComboWidth = 158;
// Rows are placed by multiplication: the seventh list, row 6, starts at 74 + 6 * 28 = 242 and ends
// at 266, just above the heading at 276. A further row would run into it.
constexpr int FirstComboTop = 74, ComboStep = 28;
// The fifth box, row 4, starts at 302 + 4 * 22 = 390 and ends at 410, within the form's height of
// 424.
constexpr int FirstCheckTop = 302, CheckStep = 22;
constexpr int RightColumn = 452, RightWidth = 210;

const char *const FlagColumn = "nxbandeira";
const char *const TickColumn = "nxmarca";
const char *const NameColumn = "nxpais";
const char *const LeagueColumn = "nxliga";

// Shared by the two speed lists. The position in the list is what gets passed on, so the order of
// these texts is part of the option's meaning.
const std::vector<int> SpeedTexts = {442, 443, 444, 445, 446, 447, 448};
const std::vector<int> NoYesTexts = {449, 450};

LabelStyle Heading() { return {TitleYellow(), 10, true}; }
LabelStyle Note() { return {QColor(200, 230, 190), 8, false, Qt::AlignLeft | Qt::AlignTop, true}; }
}  // namespace

TForm32::TForm32(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetSwallowAltF4(true);
    // Escape takes the same way out as the X button, so the save check on closing is not skipped.
    SetEscapeAction([this] { XiButton2Click(); });
    CreateLabels();
    CreateCombos();
    CreateCheckBoxes();
    CreateCountryList();
}

void TForm32::CreateLabels() {
    AddLabel(this, "TntLabel1", {LeftColumn, 12, 400, 26}, LanguageString(94), {TitleYellow(), 14, true});
    AddLabel(this, "TntLabel2", {LeftColumn, 48, 412, 20}, LanguageString(424), Heading());
    AddLabel(this, "TntLabel15", {LeftColumn, 276, 412, 20}, LanguageString(434), Heading());
    AddLabel(this, "TntLabel3", {RightColumn, 48, RightWidth, 20}, LanguageString(425), Heading());
    AddLabel(this, "TntLabel17", {RightColumn, 70, RightWidth, 34}, LanguageString(454), Note());
    AddLabel(this, "TntLabel18", {RightColumn, 372, RightWidth, 40}, LanguageString(455), Note());
    XiButton2 = AddButton(this, "XiButton2", {FormWidth - 36, 10, 26, 24}, "X");
    XiButton2->SetColours(QColor(200, 70, 60), QColor(120, 20, 20));
    connect(XiButton2, &GradientButton::clicked, this, &TForm32::XiButton2Click);
}

// Builds one labelled list and ties it to its option. The label's object name is the list's name
// plus "Label", and its width stops 6 pixels short of the list.
QComboBox *TForm32::AddCombo(const QString &name, int row, int labelText, const std::vector<int> &texts,
                             OptionCombo combo) {
    int top = FirstComboTop + row * ComboStep;
    AddLabel(this, name + "Label", {LeftColumn, top, ComboLeft - LeftColumn - 6, 24}, LanguageString(labelText));
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setGeometry(ComboLeft, top, ComboWidth, 24);
    box->setFont(GameFont(9));
    // The entries must be in place before the current index is set, since an empty list has none
    // to select.
    for (int text : texts) box->addItem(LanguageString(text));
    box->setCurrentIndex(OptionComboIndex(combo));
    // Only the player's choice is a change: showing the current value writes nothing.
    connect(box, &QComboBox::activated, this, [combo](int index) { SelectOptionCombo(combo, index); });
    return box;
}

void TForm32::CreateCombos() {
    // The order of these four texts matters twice: the index is passed on as the option's value,
    // and it is read again when the screen closes.
    ComboBox2 = AddCombo("ComboBox2", 0, 426, {438, 439, 440, 441}, OptionCombo::AutoSave);
    ComboBox1 = AddCombo("ComboBox1", 1, 427, SpeedTexts, OptionCombo::MatchSpeed);
    ComboBox4 = AddCombo("ComboBox4", 2, 428, SpeedTexts, OptionCombo::OtherMatchSpeed);
    ComboBox3 = AddCombo("ComboBox3", 3, 429, NoYesTexts, OptionCombo::WatchShootouts);
    combobox5 = AddCombo("combobox5", 4, 430, NoYesTexts, OptionCombo::ShowCoachChanges);
    combobox6 = AddCombo("combobox6", 5, 431, NoYesTexts, OptionCombo::HalfTimeBreak);
    // Four choices with text 449 at the end, whereas NoYesTexts begins with it; swapping the lists
    // would change what a stored index means.
    combobox7 = AddCombo("combobox7", 6, 432, {450, 451, 452, 449}, OptionCombo::ContractMails);
}

// Builds one tick box and ties it to its option. The option is captured by value because the
// handler outlives this call.
QCheckBox *TForm32::AddCheck(const QString &name, int row, int text, OptionCheck check) {
    auto *box = new QCheckBox(LanguageString(text), this);
    box->setObjectName(name);
    box->setGeometry(LeftColumn, FirstCheckTop + row * CheckStep, 380, 20);
    box->setFont(GameFont(9));
    QPalette palette = box->palette();
    // The text is set to white through the palette, to be readable on the dark form.
    palette.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(palette);
    connect(box, &QCheckBox::toggled, this, [check](bool checked) { SetOptionCheck(check, checked); });
    // Connected first on purpose: a box that opens ticked writes its key with "1" as the screen opens.
    box->setChecked(OptionCheckValue(check));
    return box;
}

void TForm32::CreateCheckBoxes() {
    ckcontrato = AddCheck("ckcontrato", 0, 433, OptionCheck::AutoRenewContracts);
    CheckBox1 = AddCheck("CheckBox1", 1, 453, OptionCheck::ContinuousMinutes);
    cksom = AddCheck("cksom", 2, 435, OptionCheck::SoundOn);
    cknegrito = AddCheck("cknegrito", 3, 436, OptionCheck::BoldHomeEvents);
    // The main window's squad grid follows the position colours once that window exists.
    ckcor = AddCheck("ckcor", 4, 437, OptionCheck::ColourByPosition);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // Placed from the same row formula as the fifth box, 2 pixels higher because the icon is 24
    // high and the box 20, so both share a centre line.
    Image1->setGeometry(404, FirstCheckTop + 4 * CheckStep - 2, 24, 24);
    Image1->setPixmap(QPixmap(":/icons/colours.png"));
    Image1->setCursor(Qt::PointingHandCursor);
}

void TForm32::CreateCountryList() {
    list1 = new NxGrid(this);
    list1->setObjectName("list1");
    list1->setGeometry(RightColumn, 106, RightWidth, 262);
    list1->AddColumn(FlagColumn, GridColumnKind::Image);
    list1->AddColumn(TickColumn, GridColumnKind::Image);
    list1->AddColumn(NameColumn, GridColumnKind::Text, "País");
    list1->AddColumn(LeagueColumn, GridColumnKind::Number);
    list1->SetPictures(FlagColumn, &CountryFlags());
    list1->SetPictures(TickColumn, &TickPictures());
    list1->SetColumnWidth(FlagColumn, 28);
    list1->SetColumnWidth(TickColumn, 24);
    // The name column is looked up by key and takes the width the two fixed picture columns leave.
    list1->horizontalHeader()->setSectionResizeMode(list1->ColumnIndex(NameColumn), QHeaderView::Stretch);
    // Hidden from the player, but read by ShowTick and list1CellClick to find the league of a row.
    list1->SetColumnVisible(LeagueColumn, false);
    list1->SetRowHeight(20);
    list1->SetSelectionColours(Qt::white, QColor(20, 90, 40));
    for (std::size_t league = 0; league < Leagues.size(); ++league) {
        int row = list1->AddRow();
        // The flag is chosen by number, the league's country being its position among the flag
        // pictures.
        list1->SetNumber(FlagColumn, row, Leagues[league].Country);
        list1->SetCell(NameColumn, row, CountryNameString(Leagues[league].Country));
        // Must be set before ShowTick, which reads the league index back from this cell.
        list1->SetNumber(LeagueColumn, row, double(league));
        ShowTick(row);
    }
    // Connected after the rows are filled. A click on any column toggles the league, as the column
    // name is ignored.
    connect(list1, &NxGrid::cellClicked, this, [this](const QString &, int row) { list1CellClick(row); });
}

void TForm32::ShowTick(int row) {
    int league = list1->CellInt(LeagueColumn, row);
    // The index is checked against the table before use; a value outside it shows as not followed.
    bool watched = league >= 0 && league < int(Leagues.size()) && Leagues[league].Watched;
    // The cell takes the number of a tick picture as text.
    list1->SetCell(TickColumn, row, watched ? "1" : "0");
}

void TForm32::list1CellClick(int row) {
    // A click that does not land on an existing row changes nothing.
    if (row < 0 || row >= list1->RowCount()) return;
    ToggleWatchedLeague(list1->CellInt(LeagueColumn, row));
    // The tick is drawn from the Leagues table after the toggle instead of being flipped in the
    // grid, so it shows what was really stored.
    ShowTick(row);
}

void TForm32::XiButton2Click() {
    // The save comes before the dialog closes, so any question for a save name appears while this
    // screen is still open. The result is not used: the screen closes either way.
    if (OptionsCloseNeedsSave(ComboBox2->currentIndex())) SaveGame();
    accept();
}
