/*
 * Builds two overlaid panels in the constructor, one with the tables of up to four divisions and
 * one with eight group tables, and later refills them and shows or hides them. A tab click runs
 * SwitchTab, which turns the button's tag into a cup and a zone and refills the groups; a country
 * choice stores league_ and runs FillLeagueTables. Both paths end in Fill, which turns rows into
 * cells with crest, numbers and zone colour. The builders must run before any filling, because the
 * fill methods write straight into the tables and captions they create.
 */
#include "tables/screens/standings_screen.h"

#include <QLabel>

#include "match/group_tables.h"
#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/standings_view.h"
#include "tables/zone_colours.h"

namespace {
constexpr int FormWidth = 794, FormHeight = 564;
const QColor FormGreen(0x47, 0x91, 0x33);
// 3314179 is 0x329203: blue sits in the high byte and red in the low one, so the bytes appear here
// in reverse.
const QColor PanelGreen(0x03, 0x92, 0x32);  // 3314179 as the game stores it
// The country shown when no coach's club names one.
constexpr int DefaultCountry = 29;
// Tags of the tab buttons and their captions.
struct TabButton {
    int Tag, Text;
};
// Listed in the order of the buttons from left to right. Tags 4 and 6 are the two cups in zone 0,
// tags 7 and 8 the same cups in zone 1; SwitchTab does the decoding.
constexpr TabButton Tabs[] = {{1, 341}, {4, 222}, {6, 223}, {7, 220}, {8, 221}};


// Both panels get the same rectangle and start hidden, so whoever shows one must hide the other.
// The parent widget owns the panel.
QWidget *Panel(QWidget *parent, const char *name) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(18, 64, 743, 467);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PanelGreen);
    panel->setPalette(palette);
    panel->hide();
    return panel;
}

// The team number indexes Teams unchecked, so a row must name an existing club. The country hint
// is left empty when it is not wanted or the club's country is not positive.
StandingsCells Cells(const TableRow &row, SmallCrests &crests, bool countryHint) {
    StandingsCells cells;
    cells.Place = Q(row.Place);
    cells.Name = Q(row.Name);
    const int country = Teams[static_cast<std::size_t>(row.Team)].Country;
    if (countryHint && country > 0) cells.Hint = CountryNameString(country);
    cells.Crest = crests.Picture(GetMiniCrestPath(row.Team));
    cells.Numbers = {row.Numbers[0], row.Numbers[1], row.Numbers[2], row.Numbers[3],
                     row.Numbers[4], row.Numbers[5], row.Numbers[6], row.Numbers[7]};
    cells.Background = ToQColor(ZoneColour(row.Zone));
    return cells;
}

// Clears the whole table first, so a shorter list leaves nothing behind: eight rows in a table of
// ten leave rows 9 and 10 empty.
void Fill(StandingsTable &table, const std::vector<TableRow> &rows, SmallCrests &crests, bool countryHint) {
    for (int r = 1; r <= table.Rows(); ++r) table.ClearRow(r);
    int r = 1;
    for (const TableRow &row : rows) table.SetRow(r++, Cells(row, crests, countryHint));
}

void Highlight(GradientButton *button, bool on) {
    if (on)
        button->SetColours({120, 200, 90}, {40, 120, 30});
    else
        button->SetColours({230, 210, 160}, {170, 140, 90});
}
}  // namespace

TForm36::TForm36(QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, FormGreen);
    Button1 = AddCloseButton(*this, "Button1", FormWidth - 8, 8);
    const int kind = GameState.CurrentKind;
    tab_ = kind == 4 || kind == 6 ? kind : 1;
    panel1 = Panel(this, "panel1");
    panel4 = Panel(this, "panel4");
    int x = 25;
    for (const TabButton &t : Tabs) {
        GradientButton *button = AddButton(this, QString("but%1").arg(t.Tag), {x, 35, 110, 25}, LanguageString(t.Text));
        button->setFont(GameFont(7, true));
        button->setToolTip(LanguageString(t.Text));
        but[static_cast<std::size_t>(t.Tag)] = button;
        // A hidden button takes no space. With cup 1 off, the league button stands at 25, tag 6 at
        // 140 and tag 8 at 255.
        const bool cup1 = t.Tag == 4 || t.Tag == 7, cup2 = t.Tag == 6 || t.Tag == 8;
        const bool shown = (!cup1 || GameState.ContinentalCup1On) && (!cup2 || GameState.ContinentalCup2On);
        button->setVisible(shown);
        if (shown) x += 115;
        connect(button, &GradientButton::clicked, this, [this, tag = t.Tag] { SwitchTab(tag); });
    }
    BuildLeaguePanel();
    BuildGroupPanel();
    (tab_ == 1 ? panel1 : panel4)->show();
    comboboxd1->setVisible(tab_ == 1 && Leagues.size() >= 2);
    // The league tables are already filled by BuildLeaguePanel whichever tab comes first; the
    // groups are filled when a cup tab is shown.
    if (tab_ != 1) FillContinentalGroups();
}

void TForm36::BuildLeaguePanel() {
    labtitulo1 = AddLabel(panel1, "labtitulo1", {0, 5, 741, 18}, {}, {Qt::yellow, 10, true, Qt::AlignCenter});
    comboboxd1 = AddComboBox<HtmlComboBox>(panel1, "comboboxd1", {600, 6, 129, 22});
    FillLeagueCountryCombo(*comboboxd1);
    const int club = GameState.CurrentClub;
    const bool hasClub = club >= 0 && club < static_cast<int>(Teams.size());
    // A negative item, should the country have no league, becomes the first league.
    league_ = std::max(0, LeagueItemOfCountry(hasClub ? Teams[static_cast<std::size_t>(club)].Country : DefaultCountry));
    if (Leagues.size() < 2) league_ = 0;
    // Set before the signal is connected: the handler would call FillLeagueTables while the
    // division tables are still null. An index of -1 leaves the chooser without a selection.
    comboboxd1->setCurrentIndex(Leagues.empty() ? -1 : league_);
    connect(comboboxd1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        league_ = index;
        FillLeagueTables();
    });
    // With twenty places a table fills the panel's height, so division 1 stands on the left and
    // divisions 2 to 4 share one place on the right, one visible at a time. Otherwise the four
    // tables form a two by two block.
    const bool twenty = DivisionPlaces() == 20;
    const QPoint origins[4] = {{10, 52}, {383, 52}, {10, 270}, {383, 270}};
    for (int d = 0; d < 4; ++d) {
        const QPoint at = twenty ? (d == 0 ? origins[0] : origins[1]) : origins[d];
        divisions[static_cast<std::size_t>(d)] =
            std::make_unique<StandingsTable>(panel1, QString::number(d + 1), at.x(), at.y() + 19, DivisionPlaces(), 123);
        divisions[static_cast<std::size_t>(d)]->SetCaption(LanguageString(35 + d));
    }
    if (twenty) {
        GradientButton **buttons[3] = {&labeltt, &labeltt2, &labeltt3};
        const char *names[3] = {"labeltt", "labeltt2", "labeltt3"};
        for (int b = 0; b < 3; ++b) {
            *buttons[b] = AddButton(panel1, names[b], {383 + 101 * b, 467 - 30, 100, 18}, LanguageString(36 + b));
            // Buttons 0 to 2 stand for divisions 2 to 4, and their captions 36 to 38 are the same
            // texts as those tables' own captions.
            connect(*buttons[b], &GradientButton::clicked, this, [this, b] { ShowRightDivision(b + 2); });
        }
    }
    FillLeagueTables();
}

void TForm36::FillLeagueTables() {
    const bool valid = league_ >= 0 && league_ < static_cast<int>(Leagues.size());
    labtitulo1->setText(valid ? Q(GetLeagueName(Leagues[static_cast<std::size_t>(league_)].Country)) : QString());
    const auto tables = LeagueTables(league_);
    const int count = static_cast<int>(tables.size());
    for (int d = 0; d < 4; ++d) {
        StandingsTable &table = *divisions[static_cast<std::size_t>(d)];
        Fill(table, d < count ? tables[static_cast<std::size_t>(d)] : std::vector<TableRow>{}, crests_, false);
        // With ten places the first two tables stay visible even when empty, and 3 and 4 appear if
        // the country has them. Otherwise only division 1 is certain, and ShowRightDivision picks
        // the table on the right.
        table.SetVisible(DivisionPlaces() == 10 ? d <= 1 || d < count : d == 0 || (d == 1 && count >= 2));
    }
    // The three buttons exist only in the twenty-place layout and are null otherwise. Two
    // divisions need no buttons, three show two of them, four show all.
    if (DivisionPlaces() == 20) {
        labeltt->setVisible(count >= 3);
        labeltt2->setVisible(count >= 3);
        labeltt3->setVisible(count >= 4);
        // Every refill goes back to division 2, since the division chosen before may not exist in
        // the new country.
        if (count >= 2) ShowRightDivision(2);
        else divisions[1]->SetVisible(false);
    }
}

// Takes 2 to 4 and needs the buttons of the twenty-place layout. Division 3, for example, is
// divisions[2] and button 1.
void TForm36::ShowRightDivision(int division) {
    GradientButton *buttons[3] = {labeltt, labeltt2, labeltt3};
    for (int d = 2; d <= 4; ++d) {
        divisions[static_cast<std::size_t>(d - 1)]->SetVisible(d == division);
        Highlight(buttons[d - 2], d == division);
    }
}

void TForm36::BuildGroupPanel() {
    labtitulo4 = AddLabel(panel4, "labtitulo4", {0, 5, 741, 18}, LanguageString(222), {Qt::yellow, 10, true, Qt::AlignCenter});
    const int tops[4] = {62, 165, 268, 372};
    for (int g = 0; g < 8; ++g) {
        // Groups 1 to 4 go down the left column and 5 to 8 down the right: g = 5, group 6, lands
        // at 385, 165.
        auto table = std::make_unique<StandingsTable>(panel4, QString("e4_%1").arg(g + 1), g < 4 ? 10 : 385, tops[g % 4], 4, 136);
        table->SetCaption(LanguageString(477) + " " + QString::number(g + 1));
        groups[static_cast<std::size_t>(g)] = std::move(table);
    }
}

// Reads tab_ and zone_, so both must be set before the call. Tab 6 with zone 1 takes title 221.
void TForm36::FillContinentalGroups() {
    const int kind = tab_;
    const int titles[2][2] = {{222, 220}, {223, 221}};  // by cup, then zone
    QString title = LanguageString(titles[kind == 6 ? 1 : 0][zone_]);
    for (const auto &table : groups)
        for (int r = 1; r <= 4; ++r) table->ClearRow(r);
    // In the first season the titles get an added note and the groups, already cleared above, stay
    // empty.
    if (GameState.Season == 1) {
        labtitulo4->setText(title + " (" + LanguageString(478) + ")");
        return;
    }
    labtitulo4->setText(title);
    const GroupTable &table = GameState.ContinentalGroupTable(kind == 6 ? 2 : 1, zone_ == 0 ? 1 : 2);
    for (int g = 1; g <= 8; ++g) {
        // Groups and their teams are counted from 1 in the game's table, while the screen's tables
        // start at 0.
        const int32_t teams[4] = {table[g][1], table[g][2], table[g][3], table[g][4]};
        Fill(*groups[static_cast<std::size_t>(g - 1)], GroupTableRows(teams, kind), crests_, true);
    }
}

void TForm36::SwitchTab(int tag) {
    // Tag 8, for example, becomes tab 6 with zone 1. Tags 1, 4 and 6 keep their number and reset
    // the zone to 0.
    tab_ = tag == 7 ? 4 : tag == 8 ? 6 : tag;
    zone_ = tag == 7 || tag == 8 ? 1 : 0;
    panel1->setVisible(tag == 1);
    panel4->setVisible(tag != 1);
    comboboxd1->setVisible(tag == 1 && Leagues.size() >= 2);
    if (tag != 1) FillContinentalGroups();
}
