/*
 * Lets the coach filter players and lists the matches in a grid. The constructor builds the
 * filters and then the grid. A press on the search button turns the widgets into one
 * PlayerSearchFilter, runs the search and refills the grid from the player numbers it returns.
 * Each row keeps its player's number in a hidden column, and a double click uses it to find the
 * club to open. The lists pass positions, not texts, to the search, so the order of their items is
 * part of the contract with it.
 */
#include "club/screens/player_search_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "club/player_search.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
const QColor OddRows(0xFF, 0xFF, 0xEC);
// These are numbers of language strings, read through T().
constexpr int TextTitle = 123, TextName = 129, TextStrength = 49, TextGroup = 394, TextNationality = 395;
constexpr int TextAge = 50, TextValue = 51, TextTrait = 54, TextListed = 396, TextCountry = 397;
constexpr int TextStars = 398, TextOfferedForLoan = 399, TextSearch = 393, TextFound = 401;

QString T(int n) { return LanguageString(n); }

// The choice of a list whose last item means "any": -1 for it or for nothing chosen.
int Choice(const QComboBox *combo) {
    // The strength list has five items: positions 0 to 3 are returned as they are, and position 4,
    // the dashes, gives -1. A list without a closing "any" item must not be read this way, or its
    // last real entry would be lost.
    const int index = combo->currentIndex();
    return index < 0 || index >= combo->count() - 1 ? -1 : index;
}

const PictureList &ListMarks() {
    // Built on the first call and kept until the program ends, so the grid can hold a pointer to
    // it. The first call must come after the application object exists, since it creates pixmaps.
    static PictureList marks = [] {
        PictureList list;
        // Picture 1 is the star and picture 2 a plain blue square; button2Click writes these
        // numbers into the cells.
        list.Set(1, StarPictures().Picture(1));
        QPixmap listed(14, 14);
        listed.fill(QColor(0, 120, 200));
        list.Set(2, listed);
        return list;
    }();
    return marks;
}

// A chosen value of -1 leaves the list with nothing selected, which Choice reads the same way as
// the "any" item.
QComboBox *Filter(QWidget *parent, const char *name, const QRect &at, const QStringList &items, int chosen) {
    QComboBox *combo = AddComboBox<QComboBox>(parent, name, at);
    combo->addItems(items);
    combo->setCurrentIndex(chosen);
    return combo;
}

QCheckBox *Tick(QWidget *parent, const char *name, const QRect &at, const QString &text, bool checked) {
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(at);
    box->setFont(GameFont(9));
    box->setStyleSheet("color: white");
    box->setChecked(checked);
    return box;
}

// Takes any table whose items are UTF-16 strings and keeps its order, so an item's position in the
// list equals its index in the table.
QStringList Names(const auto &table) {
    QStringList names;
    for (const std::u16string &name : table) names << Q(name);
    return names;
}
}  // namespace

TForm27::TForm27(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 780, 540, DialogGreen());
    SetStayOnTop(true);
    SetPlacement(Placement::OwnerCentre);
    SetEscapeAction([this] { close(); });
    AddLabel(this, "label32", {12, 6, 400, 24}, T(TextTitle), {TitleYellow(), 13, true});
    bt3 = AddButton(this, "bt3", {746, 6, 26, 22}, "X");
    bt3->SetColours(QColor(200, 70, 60), QColor(120, 20, 20));
    connect(bt3, &GradientButton::clicked, this, &QDialog::close);
    BuildFilters();
    BuildGrid();
}

void TForm27::BuildFilters() {
    const auto caption = [this](const char *name, int x, int y, const QString &text) {
        AddLabel(this, name, {x, y, 120, 18}, text, {Qt::white, 9, true});
    };
    caption("TntLabel1", 12, 36, T(TextName) + ":");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(12, 54, 140, 22);
    Edit1->setMaxLength(20);
    caption("TntLabel2", 160, 36, T(TextStrength) + ":");
    // Starts with nothing selected, unlike the other lists, but the filter still gets -1 for the
    // strength.
    c1 = Filter(this, "c1", {160, 54, 100, 22}, {"1..10", "11..30", "31..50", "51..100", "---------"}, -1);
    caption("TntLabel3", 268, 36, T(TextGroup));
    // Position 5 is the dashes item only while PositionLetters has five entries. If the table
    // grows, this number must follow, or the screen opens with a real group chosen.
    c2 = Filter(this, "c2", {268, 54, 80, 22}, Names(PositionLetters) << "------------", 5);
    caption("TntLabel4", 356, 36, T(TextNationality));
    c7 = AddComboBox<HtmlComboBox>(this, "c7", {356, 54, 170, 22});
    // The countries go in first and the dashes after them, because Choice takes the last item as
    // "any". The item is then selected by count, so the number of countries does not matter here.
    FillSortedCountryCombo(*c7);
    c7->AddHtmlItem("-------");
    c7->setCurrentIndex(c7->count() - 1);
    caption("TntLabel5", 534, 36, T(TextAge) + ":");
    c3 = Filter(this, "c3", {534, 54, 80, 22}, {"16..25", "26..36", "37>", "-------"}, 3);
    caption("TntLabel6", 12, 82, T(TextValue) + ":");
    // Only the band's position reaches the search; the amounts are display text. Changing a label
    // does not change the limits, and reordering the items changes what is searched.
    c4 = Filter(this, "c4", {12, 100, 200, 22},
                {"1 000 => 100 000", "101 000 => 500 000 ", "501 000 => 1 000 000", "1 000 000 => 3 000 000 ",
                 "3 000 000 => 5 000 000", "5 000 000 => 10 000 000", "> 10 000 000", "-------------"},
                7);
    caption("TntLabel7", 220, 82, T(TextTrait) + ":");
    // Position 14 is the dashes item while TraitLongNames has fourteen entries; the same holds for
    // the second trait list.
    c5 = Filter(this, "c5", {220, 100, 130, 22}, Names(TraitLongNames) << "------------", 14);
    caption("TntLabel8", 358, 82, T(TextTrait) + ":");
    c6 = Filter(this, "c6", {358, 100, 130, 22}, Names(TraitLongNames) << "------------", 14);
    ckavenda = Tick(this, "ckavenda", {12, 128, 300, 20}, T(TextListed), false);
    ckestrela = Tick(this, "ckestrela", {320, 128, 160, 20}, T(TextStars), false);
    ckemp = Tick(this, "ckemp", {12, 150, 300, 20}, T(TextOfferedForLoan), false);
    ckpais = Tick(this, "ckpais", {496, 82, 160, 20}, T(TextCountry) + ":", true);
    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {496, 100, 180, 22});
    combopais->SetPictures(&CountryFlags());
    // One item for each league in table order, so ChosenFilter can use the position as an index
    // into Leagues. There is no "any" item: clearing ckpais does that job, and the list is not
    // read through Choice.
    for (const TLeague &league : Leagues)
        combopais->AddHtmlItem(QString("<img src=\"idx:%1\"> ").arg(league.Country) + CountryNameString(league.Country));
    // Must follow the loop, since a position can only be selected once its item exists.
    combopais->setCurrentIndex(DefaultSearchLeague());
    button2 = AddButton(this, "button2", {640, 140, 130, 28}, T(TextSearch));
    connect(button2, &GradientButton::clicked, this, &TForm27::button2Click);
    label9 = AddLabel(this, "label9", {496, 140, 140, 28}, {}, {TitleYellow(), 9, true});
}

void TForm27::BuildGrid() {
    gfind = new NxGrid(this);
    gfind->setObjectName("gfind");
    gfind->setGeometry(8, 176, 764, 356);
    // A header of 0 means no header text. Other values are language string numbers.
    struct Column {
        const char *name;
        GridColumnKind kind;
        int header, width;
    };
    const Column columns[] = {
        {"nxpais", GridColumnKind::Image, 0, 24},      {"nximg", GridColumnKind::Image, 0, 18},
        {"nxnome", GridColumnKind::Text, 129, 120},    {"nxclube", GridColumnKind::Text, 321, 120},
        {"nxposicao", GridColumnKind::Text, 128, 50},  {"nxlado", GridColumnKind::Text, 130, 40},
        {"nxforca", GridColumnKind::Number, 131, 40},  {"nxidade", GridColumnKind::Number, 137, 40},
        {"nxsalario", GridColumnKind::Text, 133, 80},  {"nxpasse", GridColumnKind::Text, 134, 96},
        {"nxhabilidade", GridColumnKind::Text, 136, 80}, {"nxavenda", GridColumnKind::Image, 313, 40},
        {"nxid", GridColumnKind::Number, 0, 0},        {"nxvalortmp", GridColumnKind::Number, 0, 0},
    };
    for (const Column &c : columns) {
        gfind->AddColumn(c.name, c.kind, c.header ? T(c.header) : QString());
        gfind->SetColumnWidth(c.name, c.width);
        gfind->SetSortable(c.name, true);
    }
    // These two columns hold data for the code: the player's number for the double click and the
    // plain amount for sorting by value.
    gfind->SetColumnVisible("nxid", false);
    gfind->SetColumnVisible("nxvalortmp", false);
    // The value column sorts by the amount it shows, not by its text.
    gfind->SetSortable("nxpasse", false);
    gfind->SetPictures("nxpais", &CountryFlags());
    gfind->SetPictures("nximg", &ListMarks());
    gfind->SetPictures("nxavenda", &ListMarks());
    gfind->SetRowColours(Qt::white, OddRows);
    gfind->SetRowHeight(18);
    // A click on the price header sorts by the hidden amount instead. As text, "900 000" would
    // come after "1 000 000". Other columns are sortable themselves and need nothing here.
    connect(gfind, &NxGrid::headerClicked, this, [this](const QString &column) {
        if (column == "nxpasse") gfind->ToggleSortByColumn("nxvalortmp");
    });
    connect(gfind, &NxGrid::rowDoubleClicked, this, &TForm27::gfindDblClick);
}

PlayerSearchFilter TForm27::ChosenFilter() const {
    PlayerSearchFilter filter;
    // The typed text is converted to code page 1252, the form in which the filter carries the name
    // prefix.
    filter.NamePrefix = Utf16ToCp1252(Edit1->text().toStdU16String());
    filter.StrengthBand = Choice(c1);
    filter.Group = Choice(c2);
    const int nationality = Choice(c7);
    // The list is sorted, so a position is not a country number and has to be translated. -1 is
    // kept apart and never reaches the translation.
    filter.Nationality = nationality >= 0 ? SortedCountryOfItem(nationality) : -1;
    filter.AgeBand = Choice(c3);
    filter.ValueBand = Choice(c4);
    filter.Trait1 = Choice(c5);
    filter.Trait2 = Choice(c6);
    const int league = combopais->currentIndex();
    // With the box cleared or no valid league selected, ClubCountry keeps the default the filter
    // was created with.
    if (ckpais->isChecked() && league >= 0 && league < static_cast<int>(Leagues.size()))
        filter.ClubCountry = Leagues[static_cast<std::size_t>(league)].Country;
    filter.OnlyForSale = ckavenda->isChecked();
    filter.OnlyOfferedForLoan = ckemp->isChecked();
    filter.OnlyStars = ckestrela->isChecked();
    return filter;
}

void TForm27::button2Click() {
    // Qt stacks override cursors, so this call needs the matching restore at the end. An early
    // return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The grid sends no signals while its rows are replaced, so nothing reacts to a half-filled
    // row.
    gfind->blockSignals(true);
    gfind->ClearRows();
    for (int32_t player : SearchPlayers(ChosenFilter())) {
        const SearchRowView row = DescribeSearchRow(player);
        const int r = gfind->AddRow();
        gfind->SetNumber("nxpais", r, row.Nationality);
        gfind->SetHint("nxpais", r, CountryNameString(row.Nationality));
        // Rows without a star leave the cell unset.
        if (row.Star) gfind->SetNumber("nximg", r, 1);
        gfind->SetCell("nxnome", r, Q(row.Name));
        gfind->SetCell("nxclube", r, Q(row.Club));
        gfind->SetCell("nxposicao", r, Q(row.Position));
        gfind->SetCell("nxlado", r, Q(row.Side));
        gfind->SetNumber("nxforca", r, row.Strength);
        gfind->SetNumber("nxidade", r, row.Age);
        gfind->SetCell("nxsalario", r, Q(row.Salary));
        gfind->SetCell("nxpasse", r, Q(row.Value));
        gfind->SetCell("nxhabilidade", r, Q(row.Traits));
        gfind->SetHint("nxhabilidade", r, Q(row.TraitsHint));
        // 2 shows the blue square. 3 has no picture in ListMarks, but still gives the column a
        // number to sort by.
        gfind->SetNumber("nxavenda", r, row.ForSale ? 2 : 3);
        gfind->SetNumber("nxid", r, row.Player);
        gfind->SetNumber("nxvalortmp", r, static_cast<double>(row.ValueUnits));
    }
    // Without this the header clicks and double clicks connected in BuildGrid would stop arriving.
    gfind->blockSignals(false);
    label9->setText(QString::number(gfind->RowCount()) + " " + T(TextFound));
    QApplication::restoreOverrideCursor();
}

void TForm27::gfindDblClick(int row) {
    if (row < 0 || row >= gfind->RowCount()) return;
    // The number comes from the clicked row's own hidden cell, not from its place in the search
    // result, so sorting does not matter. A number with no player record gives null and the click
    // does nothing.
    const TPlayer *p = RowAt(Players, gfind->CellInt("nxid", row));
    if (p) OpenScreen({.Screen = ScreenId::ClubScreen, .Team = p->Team}, this);
}
