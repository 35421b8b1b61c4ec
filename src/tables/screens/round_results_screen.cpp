/*
 * Lists the matches of one round, either of a country's league or of a continental competition.
 * The tabs set kind_ and region_, refill the round chooser and then pick an item; the arrows and
 * the chooser pick one directly. All of them end in ShowRoundItem, which turns the item into a
 * round and leg and has ShowRound fill the grid. kind_ and region_ must be set before the chooser
 * is refilled and the round is shown, because both steps read them. region_ has two meanings: the
 * item of the country list for kind 1, the zone for the other kinds.
 */
#include "tables/screens/round_results_screen.h"

#include <QComboBox>
#include <QLabel>

#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"
#include "state/tables.h"
#include "tables/history_writers.h"
#include "tables/round_results_view.h"

namespace {
constexpr int FormWidth = 543, FormHeight = 552;
// The country whose league is listed first.
constexpr int DefaultCountry = 29;
const QColor ChosenTab(0x00, 0x62, 0x00);


}  // namespace

TForm63::TForm63(QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    label32 = AddHtmlLabel(this, "label32", {8, 6, FormWidth - 40, 20},
                           "<P align=\"center\"><SHAD>" + LanguageString(650).toHtmlEscaped() + "</SHAD></P>", 10, TitleYellow());
    XiButton1 = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);

    // The table holds the addresses of the button members, so one loop can create each button and
    // store it in its member.
    const struct {
        GradientButton **button;
        const char *name;
        int text;
    } tabs[] = {{&btnac, "btnac", 341}, {&btlib, "btlib", 222}, {&btsul, "btsul", 223}, {&bteuro, "bteuro", 220},
                {&btuefa, "btuefa", 221}};
    int left = 8;
    for (const auto &t : tabs) {
        *t.button = AddButton(this, t.name, {left, 32, 96, 24}, LanguageString(t.text));
        // The first step is 98 and the later ones 101, which puts the tabs at 8, 106, 207, 308 and
        // 409.
        left += t.button == &btnac ? 98 : 101;
    }
    // The continental tabs stay hidden in season 1. After that they appear in pairs: btlib and
    // bteuro with the first cup, btsul and btuefa with the second.
    const bool later = GameState.Season != 1;
    btlib->setVisible(later && GameState.ContinentalCup1On);
    bteuro->setVisible(later && GameState.ContinentalCup1On);
    btsul->setVisible(later && GameState.ContinentalCup2On);
    btuefa->setVisible(later && GameState.ContinentalCup2On);
    connect(btnac, &GradientButton::clicked, this, &TForm63::ShowLeagueTab);
    // The first argument is the competition kind, 4 or 6, and the second the zone, 1 or 2;
    // together they tell the four continental tabs apart.
    connect(btlib, &GradientButton::clicked, this, [this] { ShowContinentalTab(4, 1); });
    connect(btsul, &GradientButton::clicked, this, [this] { ShowContinentalTab(6, 1); });
    connect(bteuro, &GradientButton::clicked, this, [this] { ShowContinentalTab(4, 2); });
    connect(btuefa, &GradientButton::clicked, this, [this] { ShowContinentalTab(6, 2); });

    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {8, 62, 200, 22});
    FillLeagueCountryCombo(*combopais);
    // The start country is set before the handler is connected, so this does not trigger a fill;
    // ShowLeagueTab does the first one at the end of the constructor.
    combopais->setCurrentIndex(Leagues.size() >= 2 ? LeagueItemOfCountry(DefaultCountry) : -1);
    connect(combopais, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means no country is chosen. While a continental tab is open region_ holds
        // a zone, which a change of country must not overwrite.
        if (index < 0 || kind_ != 1) return;
        region_ = index;
        FillRoundChooser();
        ShowRoundItem(RoundChoiceIndex(RoundChoices(1), GameState.LeagueRound, GameState.LeagueTurn));
    });
    c1 = AddComboBox<QComboBox>(this, "c1", {300, 62, 140, 22});
    // activated is sent only when the user picks an item, so clear and setCurrentIndex in the code
    // do not call ShowRoundItem again.
    connect(c1, &QComboBox::activated, this, [this](int index) { ShowRoundItem(index); });

    t1 = new NxGrid(this);
    t1->setObjectName("t1");
    t1->setGeometry(8, 90, FormWidth - 16, 400);
    const struct {
        const char *name;
        GridColumnKind kind;
        int width;
    } columns[] = {{"NxTextColumn1", GridColumnKind::Text, 0},    {"NxImageColumn1", GridColumnKind::Image, 22},
                   {"NxTextColumn2", GridColumnKind::Text, 120},  {"NxTextColumn3", GridColumnKind::Text, 44},
                   {"NxTextColumn4", GridColumnKind::Text, 120},  {"NxImageColumn2", GridColumnKind::Image, 22},
                   {"NxTextColumn5", GridColumnKind::Text, 64},   {"NxTextColumn6", GridColumnKind::Text, 74},
                   {"NxTextColumn7", GridColumnKind::Text, 10},   {"NxNumberColumn1", GridColumnKind::Number, 0}};
    for (const auto &c : columns) {
        t1->AddColumn(c.name, c.kind);
        t1->SetColumnWidth(c.name, c.width);
    }
    // Two columns carry data without being shown: the home team's index and the fixture number,
    // which OpenSelectedMatch reads.
    t1->SetColumnVisible("NxTextColumn1", false);
    t1->SetColumnVisible("NxNumberColumn1", false);
    // The cells of both image columns hold an index into this picture list, which ShowRound gets
    // from crests_.
    t1->SetPictures("NxImageColumn1", &crests_.Pictures());
    t1->SetPictures("NxImageColumn2", &crests_.Pictures());
    t1->SetHeader("NxTextColumn5", LanguageString(651));
    t1->SetHeader("NxTextColumn6", LanguageString(652));
    t1->SetAlignment("NxTextColumn2", Qt::AlignRight | Qt::AlignVCenter);
    t1->SetAlignment("NxTextColumn3", Qt::AlignCenter);
    t1->SetRowColours(EvenRowColour(), OddRowColour());
    t1->SetSelectionColours(Qt::white, QColor(0, 128, 0));
    t1->SetRowHeight(18);
    connect(t1, &NxGrid::rowDoubleClicked, this, [this](int) { OpenSelectedMatch(); });

    bt3 = AddButton(this, "bt3", {8, 500, 40, 24}, "<");
    XiButton3 = AddButton(this, "XiButton3", {52, 500, 40, 24}, ">");
    connect(bt3, &GradientButton::clicked, this, [this] {
        const int item = c1->currentIndex();
        // Stepping back stops at the first item and does nothing when no item is chosen; the other
        // arrow stops at the last item.
        if (item > 0) ShowRoundItem(item - 1);
    });
    connect(XiButton3, &GradientButton::clicked, this, [this] {
        const int item = c1->currentIndex();
        if (item < c1->count() - 1) ShowRoundItem(item + 1);
    });
    label2 = AddLabel(this, "label2", {FormWidth - 208, 500, 200, 20}, {}, {Qt::white, 9, true, Qt::AlignRight | Qt::AlignVCenter});
    // Comes last because it uses the tabs, the country list, the chooser, the grid and the round
    // label.
    ShowLeagueTab();
}

void TForm63::MarkTab(GradientButton *pressed) {
    for (GradientButton *b : {btnac, btlib, btsul, bteuro, btuefa}) b->SetTextColour(b == pressed ? ChosenTab : Qt::black);
}

// The items stand in the order of RoundChoices for the current kind, so an item's index here is
// also its index there.
void TForm63::FillRoundChooser() {
    c1->clear();
    for (const RoundChoice &choice : RoundChoices(kind_)) c1->addItem(LanguageString(209) + " " + QString::number(choice.Number));
}

void TForm63::ShowLeagueTab() {
    // With fewer than two leagues the country list is hidden and region 0 is used. Otherwise an
    // unset list, at -1, also counts as 0.
    region_ = Leagues.size() >= 2 ? std::max(0, combopais->currentIndex()) : 0;
    combopais->setVisible(Leagues.size() >= 2);
    kind_ = 1;
    MarkTab(btnac);
    FillRoundChooser();
    ShowRoundItem(RoundChoiceIndex(RoundChoices(1), GameState.LeagueRound, GameState.LeagueTurn));
}

// The zone goes into region_, and the country list is hidden because it plays no part here. Kind 4
// takes its round and turn from the first cup, any other kind from the second.
void TForm63::ShowContinentalTab(int kind, int zone) {
    region_ = zone;
    kind_ = kind;
    combopais->hide();
    MarkTab(kind == 4 ? (zone == 1 ? btlib : bteuro) : (zone == 1 ? btsul : btuefa));
    FillRoundChooser();
    const int round = kind == 4 ? GameState.Cup1Round : GameState.Cup2Round;
    const int turn = kind == 4 ? GameState.Cup1Turn : GameState.Cup2Turn;
    // Once the group stage is over, its last round stays listed.
    ShowRoundItem(round > 3 ? 5 : RoundChoiceIndex(RoundChoices(kind), round, turn));
}

void TForm63::ShowRoundItem(int item) {
    // The choices are fetched again for the current kind, so the index matches the chooser's
    // items.
    const auto choices = RoundChoices(kind_);
    c1->setCurrentIndex(item);
    if (item < 0 || item >= static_cast<int>(choices.size())) {
        // The season past its last round lists nothing, and ">" then goes to round 1.
        t1->ClearRows();
        label2->clear();
        return;
    }
    // Round and Leg select the matches, while Number is only what the label shows; the two need
    // not be the same.
    ShowRound(choices[static_cast<std::size_t>(item)].Round, choices[static_cast<std::size_t>(item)].Leg);
    label2->setText(LanguageString(209) + " " + QString::number(choices[static_cast<std::size_t>(item)].Number));
}

void TForm63::ShowRound(int round, int leg) {
    t1->ClearRows();
    for (const RoundResultRow &row : RoundResults(kind_, region_, round, leg)) {
        const int r = t1->AddRow();
        t1->SetNumber("NxNumberColumn1", r, row.Fixture);
        // A header row carries its title in the away name column and gets its own background; the
        // remaining cells stay empty.
        if (row.Fixture == HeaderRow) {
            t1->SetCell("NxTextColumn4", r, Q(row.Header));
            t1->SetRowBackground(r, TableHeaderRowColour());
            continue;
        }
        // A team below 0 is no real team: its index cell stays empty and its picture index is 0,
        // so no crest path is looked up for it. The names are still written.
        if (row.Home >= 0) t1->SetCell("NxTextColumn1", r, QString::number(row.Home));
        t1->SetNumber("NxImageColumn1", r, row.Home >= 0 ? crests_.Index(GetMiniCrestPath(row.Home), true) : 0);
        t1->SetCell("NxTextColumn2", r, Q(row.HomeName));
        t1->SetCell("NxTextColumn3", r, Q(row.Score));
        t1->SetCell("NxTextColumn4", r, Q(row.AwayName));
        t1->SetNumber("NxImageColumn2", r, row.Away >= 0 ? crests_.Index(GetMiniCrestPath(row.Away), true) : 0);
        t1->SetCell("NxTextColumn5", r, Q(row.Attendance));
        t1->SetCell("NxTextColumn6", r, Q(row.Income));
    }
}

// Three things can end this early: no row selected, a row without a real fixture number, or a
// fixture for which no report is found. The report is looked up at the click, since the grid
// stores only the fixture.
void TForm63::OpenSelectedMatch() {
    const int row = t1->SelectedRow();
    if (row < 0) return;
    const int fixture = t1->CellInt("NxNumberColumn1", row);
    if (fixture < 0) return;
    const int report = FindFixtureReport(fixture);
    if (report < 0) return;
    OpenScreen({.Screen = ScreenId::MatchViewer, .Side = 1, .Report = report}, this);
}
