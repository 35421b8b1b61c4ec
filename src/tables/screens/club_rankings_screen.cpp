/*
 * Shows two rankings in two grids that share one place on the form: listr1 for ranking points and
 * listr2 for the all-time table. Both are filled at the start, and view_ tells which one is
 * visible. They share the chooser combopais, but each remembers the choice its rows were made for.
 * A new choice refills only the visible grid; the other catches up when its button is pressed.
 * ApplyColumns fits the columns of both grids to a league and runs at every fill and every change
 * of view by button.
 */
#include "tables/screens/club_rankings_screen.h"

#include <QLabel>

#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"
#include "state/tables.h"
#include "tables/club_rankings.h"
#include "tables/history_text.h"

namespace {
constexpr int FormWidth = 763, FormHeight = 545;
constexpr int DefaultCountry = 29;
constexpr int WorldFlag = 203;
const QColor ShownView(0x00, 0x62, 0x00);  // $6200
// Column names in the order of ClubRankingRow's Cells, without the grid's suffix: cell 1 goes to
// "nxcopa1" in listr1 and "nxcopa2" in listr2. Cells must not hold more entries than this array.
const char *const KindColumns[] = {"nxnacional", "nxcopa", "nxlibertadores", "nxsulamericana", "nxmundial"};

}  // namespace

TForm71::TForm71(QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    label32 = AddHtmlLabel(this, "label32", {8, 6, FormWidth - 40, 20},
                           "<p align=\"center\"><shad>" + LanguageString(101).toHtmlEscaped() + "</shad></p>", 10, TitleYellow());
    bt3 = AddCloseButton(*this, "bt3", FormWidth - 6, 6);
    bt1 = AddButton(this, "bt1", {8, 32, 140, 24}, LanguageString(666));
    bt2 = AddButton(this, "bt2", {152, 32, 140, 24}, LanguageString(667));
    connect(bt1, &GradientButton::clicked, this, &TForm71::ShowRankingPointsView);
    connect(bt2, &GradientButton::clicked, this, &TForm71::ShowAllTimeView);

    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {FormWidth - 228, 32, 220, 22});
    const bool chooser = Leagues.size() >= 2;
    if (chooser) {
        FillLeagueCountryCombo(*combopais);
        // The world item has to come directly after the leagues, because LeagueOfChoice knows it
        // by its position.
        combopais->AddHtmlItem(QString("<IMG src=\"idx:%1\"> ").arg(WorldFlag) + LanguageString(669).toHtmlEscaped());
        // Done before the signal is connected, so no fill runs while the grids do not exist yet.
        // Both views start from the same choice.
        combopais->setCurrentIndex(LeagueItemOfCountry(DefaultCountry));
        rankingPointsChoice_ = allTimeChoice_ = combopais->currentIndex();
    }
    combopais->setVisible(chooser);
    // Only the visible view takes the new choice. The other keeps its old one, and that difference
    // later tells its button handler to refill.
    connect(combopais, &QComboBox::currentIndexChanged, this, [this](int choice) {
        if (choice < 0) return;
        if (view_ == 1) {
            rankingPointsChoice_ = choice;
            FillTitlePointsGrid(choice);
        } else {
            allTimeChoice_ = choice;
            FillAllTimeGrid(choice);
        }
    });

    listr1 = AddRankingGrid("listr1", "1");
    listr2 = AddRankingGrid("listr2", "2");
    // The club column is created without a caption, and only this grid gets one.
    listr1->SetHeader("nxclube1", "Clube");
    label2 = AddLabel(this, "label2", {8, FormHeight - 26, FormWidth - 16, 20}, LanguageString(668),
                      {Qt::white, 8, false});
    // Without a chooser both choices are still 0, so the grids show the first league.
    FillTitlePointsGrid(rankingPointsChoice_);
    FillAllTimeGrid(allTimeChoice_);
    ShowView(1);
}

// Builds one grid; both have the same columns, told apart by the suffix, so "nxtotal" becomes
// "nxtotal1" or "nxtotal2". Both grids lie at the same place, and ShowView decides which one is
// seen.
NxGrid *TForm71::AddRankingGrid(const QString &name, const QString &suffix) {
    auto *grid = new NxGrid(this);
    grid->setObjectName(name);
    grid->setGeometry(8, 62, FormWidth - 16, FormHeight - 94);
    const struct {
        const char *name;
        GridColumnKind kind;
        int width;
        // Number of the caption's language text; 0 leaves the header empty.
        int text;
    } columns[] = {{"nxcolocacao", GridColumnKind::Number, 36, 0},     {"nxid", GridColumnKind::Number, 0, 0},
                   {"nxescudo", GridColumnKind::Image, 22, 0},         {"nxclube", GridColumnKind::Text, 170, 0},
                   {"nxnacional", GridColumnKind::Text, 90, 341},      {"nxcopa", GridColumnKind::Text, 90, 342},
                   {"nxlibertadores", GridColumnKind::Text, 90, 222},  {"nxsulamericana", GridColumnKind::Text, 90, 223},
                   {"nxmundial", GridColumnKind::Text, 90, 224},       {"nxtotal", GridColumnKind::Number, 60, 670}};
    for (const auto &c : columns) {
        const QString column = c.name + suffix;
        grid->AddColumn(column, c.kind, c.text > 0 ? LanguageString(c.text) : QString());
        grid->SetColumnWidth(column, c.width);
        if (c.kind != GridColumnKind::Image) grid->SetSortable(column, true);
    }
    // The hidden column carries the row's team number.
    grid->SetColumnVisible("nxid" + suffix, false);
    // Both grids draw from crests_, so the numbers put in this column must come from
    // crests_.Index.
    grid->SetPictures("nxescudo" + suffix, &crests_.Pictures());
    grid->SetRowColours(EvenRowColour(), OddRowColour());
    grid->SetSelectionColours(Qt::white, QColor(0, 128, 0));
    grid->SetRowHeight(19);
    return grid;
}

// With five leagues, choices 0 to 4 are the leagues themselves and 5 is the world.
int TForm71::LeagueOfChoice(int choice) const {
    return choice == static_cast<int>(Leagues.size()) ? RankingWorld : choice;
}

void TForm71::ApplyColumns(int league) {
    const RankingColumns columns = RankingColumnsFor(league);
    // Both grids are changed whichever is visible, so the columns follow the league passed last,
    // even when the hidden grid holds rows of another.
    for (NxGrid *grid : {listr1, listr2}) {
        const QString suffix = grid == listr1 ? "1" : "2";
        grid->SetColumnVisible("nxcopa" + suffix, columns.NationalCup);
        grid->SetColumnVisible("nxlibertadores" + suffix, columns.ContinentalCup1);
        grid->SetColumnVisible("nxsulamericana" + suffix, columns.ContinentalCup2);
        grid->SetColumnVisible("nxmundial" + suffix, columns.ClubWorld);
        // The two cup columns take their captions from the world texts or from the language texts
        // that RankingColumnsFor names for the league.
        grid->SetHeader("nxlibertadores" + suffix,
                        columns.WorldCaptions ? Q(WorldCup1Caption()) : LanguageString(columns.Cup1Text));
        grid->SetHeader("nxsulamericana" + suffix,
                        columns.WorldCaptions ? Q(WorldCup2Caption()) : LanguageString(columns.Cup2Text));
    }
}

// Replaces all rows of listr1. It does not store the choice, so callers set rankingPointsChoice_
// themselves; otherwise the next change of view would compare against an old value.
void TForm71::FillTitlePointsGrid(int choice) {
    const int league = LeagueOfChoice(choice);
    ApplyColumns(league);
    // One repaint for the whole list.
    listr1->setUpdatesEnabled(false);
    listr1->ClearRows();
    for (const ClubRankingRow &row : FillTitlePoints(league)) {
        const int r = listr1->AddRow();
        listr1->SetNumber("nxcolocacao1", r, row.Place);
        listr1->SetNumber("nxid1", r, row.Team);
        listr1->SetNumber("nxescudo1", r, crests_.Index(GetMiniCrestPath(row.Team), true));
        listr1->SetCell("nxclube1", r, Q(TeamNameText(row.Team)));
        // All five cells are written, even for columns ApplyColumns has hidden, so visibility can
        // change without a refill.
        for (std::size_t k = 0; k < row.Cells.size(); ++k) listr1->SetCell(QString(KindColumns[k]) + "1", r, Q(row.Cells[k]));
        listr1->SetNumber("nxtotal1", r, row.Total);
    }
    listr1->setUpdatesEnabled(true);
}

// The counterpart of FillTitlePointsGrid for listr2, with the suffix 2 on each column and
// allTimeChoice_ kept by the callers.
void TForm71::FillAllTimeGrid(int choice) {
    const int league = LeagueOfChoice(choice);
    ApplyColumns(league);
    // One repaint for the whole list.
    listr2->setUpdatesEnabled(false);
    listr2->ClearRows();
    for (const ClubRankingRow &row : FillAllTimeTable(league)) {
        const int r = listr2->AddRow();
        listr2->SetNumber("nxcolocacao2", r, row.Place);
        listr2->SetNumber("nxid2", r, row.Team);
        listr2->SetNumber("nxescudo2", r, crests_.Index(GetMiniCrestPath(row.Team), true));
        listr2->SetCell("nxclube2", r, Q(TeamNameText(row.Team)));
        for (std::size_t k = 0; k < row.Cells.size(); ++k) listr2->SetCell(QString(KindColumns[k]) + "2", r, Q(row.Cells[k]));
        listr2->SetNumber("nxtotal2", r, row.Total);
    }
    listr2->setUpdatesEnabled(true);
}

// Only switches what is visible and marks the button of the current view by its text colour. It
// fills nothing, so the rows and columns must be right before the call. The note in label2 belongs
// to the all-time view alone.
void TForm71::ShowView(int view) {
    view_ = view;
    const bool points = view == 1;
    bt1->SetTextColour(points ? ShownView : Qt::black);
    bt2->SetTextColour(points ? Qt::black : ShownView);
    listr1->setVisible(points);
    listr2->setVisible(!points);
    label2->setVisible(!points);
}

// A view shown again is refilled only when the chooser no longer matches its choice.
void TForm71::ShowRankingPointsView() {
    const int choice = combopais->currentIndex();
    // The chooser does not move back to a view's old choice; the view follows the chooser. If
    // points were filled for item 3 and item 5 was then chosen in the all-time view, coming back
    // finds 5 against 3 and refills for 5.
    if (Leagues.size() >= 2 && choice >= 0 && choice != rankingPointsChoice_) {
        rankingPointsChoice_ = choice;
        FillTitlePointsGrid(choice);
    } else {
        // The rows still fit, so only the columns and captions are set again.
        ApplyColumns(LeagueOfChoice(rankingPointsChoice_));
    }
    ShowView(1);
}

void TForm71::ShowAllTimeView() {
    const int choice = combopais->currentIndex();
    // The same test against this view's own choice. Without a chooser its index is of no use, and
    // the rows from the constructor stay.
    if (Leagues.size() >= 2 && choice >= 0 && choice != allTimeChoice_) {
        allTimeChoice_ = choice;
        FillAllTimeGrid(choice);
    } else {
        ApplyColumns(LeagueOfChoice(allTimeChoice_));
    }
    ShowView(2);
}
