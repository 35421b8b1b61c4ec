/*
 * Shows one player's career table page by page and, below it, a grid of his matches. The
 * constructor builds every widget first and loads data only for a valid player. Both arrow buttons
 * go through ShowCareerPage, which also records where the current and the next page begin. The
 * grid is filled once, and a double click passes the report number stored in its row to the match
 * viewer.
 */
#include "tables/screens/player_history_screen.h"

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/short_date.h"
#include "platform/table_grid.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/language.h"
#include "state/tables.h"
#include "tables/career_tables.h"
#include "tables/fixture_list_view.h"
#include "tables/history_text.h"

namespace {
constexpr int FormWidth = 560, FormHeight = 560;
}  // namespace

TForm16::TForm16(int player, QWidget *parent) : GameForm(parent), player_(player) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    XiButton1 = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);
    HTMLabel1 = AddDialogTitle(this, "HTMLabel1", {8, 6, FormWidth - 40, 22}, {});
    label32 = AddHtmlLabel(this, "label32", {8, 34, FormWidth - 16, 18}, CentredShadowed(LanguageString(713)), 10, TitleYellow());
    infojt = AddHtmlLabel(this, "infojt", {8, 56, 340, 250}, {}, 8, Qt::white, false);
    infojt->SetPictures(&CareerTableIcons());
    XiButton3 = AddButton(this, "XiButton3", {360, 280, 40, 24}, "<<");
    XiButton2 = AddButton(this, "XiButton2", {404, 280, 40, 24}, ">>");
    UniHTMLabel1 = AddHtmlLabel(this, "UniHTMLabel1", {8, 312, FormWidth - 16, 18}, CentredShadowed(LanguageString(714)), 10,
                                TitleYellow());
    // The nxid column has no width: it carries the report number that OpenSelectedMatch reads
    // back.
    gridview1 = AddTableGrid(this, "gridview1", {8, 334, FormWidth - 16, FormHeight - 342},
                             {{"nxid", 0, 0, GridColumnKind::Number}, {"nxdata", 90, 715, GridColumnKind::Date},
                              {"nxjogo", 360, 716}, {"nxnota", 50, 717}});
    // Forward uses the start reported by the page just built, while back subtracts a fixed page
    // size from the current start.
    connect(XiButton2, &GradientButton::clicked, this, [this] { ShowCareerPage(nextRow_); });
    connect(XiButton3, &GradientButton::clicked, this, [this] { ShowCareerPage(firstRow_ - PlayerCareerPageRows); });
    connect(gridview1, &NxGrid::rowDoubleClicked, this, [this](int) { OpenSelectedMatch(); });
    // The arrows are hidden before the check below, so a form without a valid player shows none.
    XiButton2->hide();
    XiButton3->hide();
    if (!IsPlayerIndex(player)) return;
    const TPlayer &p = Players[static_cast<std::size_t>(player)];
    // A position outside 0 to 4 gives an empty text instead of reading past PositionNames.
    const QString position = p.Position >= 0 && p.Position < 5 ? Q(PositionNames[static_cast<std::size_t>(p.Position)]) : QString();
    HTMLabel1->SetHtml(CentredShadowed(position + " - " + Q(PlayerNameText(player))));
    ShowCareerPage(-1);
    CollectPlayerMatches();
}

// A negative first, from the constructor or from stepping back past the start, goes to the builder
// unchanged but is remembered as row 0. Each arrow is visible only while the page built has
// something in its direction.
void TForm16::ShowCareerPage(int first) {
    const t_info page = BuildPlayerCareerHtml(player_, first);
    infojt->SetHtml(Q(page.Html));
    firstRow_ = first < 0 ? 0 : first;
    nextRow_ = page.NextRow;
    XiButton2->setVisible(page.NextRow > 0);
    XiButton3->setVisible(page.HasPrevious > 0);
}

void TForm16::CollectPlayerMatches() {
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no argument.
    for (const PlayerMatchRow &row : ::CollectPlayerMatches(player_)) {
        const int r = gridview1->AddRow();
        gridview1->SetNumber("nxid", r, row.Report);
        gridview1->SetDate("nxdata", r, row.Date);
        gridview1->SetCell("nxjogo", r, Q(row.Match));
        gridview1->SetCell("nxnota", r, Q(row.Rating));
    }
}

// Does nothing without a selected row; otherwise the viewer starts with the home side.
void TForm16::OpenSelectedMatch() {
    const int row = gridview1->SelectedRow();
    if (row < 0) return;
    OpenScreen({.Screen = ScreenId::MatchViewer, .Side = 1, .Report = gridview1->CellInt("nxid", row)}, this);
}
