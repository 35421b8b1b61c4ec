/*
 * Compares two clubs: their past meetings go in a grid, with the number of games and each side's
 * totals above it. Both choosers are filled from teams_ in the same order, so an entry's position
 * is an index into teams_. Changing a chooser alone does nothing; the button or Enter runs
 * Compare, which reads both and calls FillHeadToHead. When the screen is opened with two valid
 * clubs the constructor fills it directly.
 */
#include "tables/screens/head_to_head_screen.h"

#include <QComboBox>
#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/table_grid.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/tables.h"
#include "tables/head_to_head_view.h"

namespace {
constexpr int FormWidth = 620, FormHeight = 470;
// Does not check the index, so team must be valid. The stored name is in code page 1252 and has to
// be converted before Qt can show it.
QString TeamName(int team) { return Q(Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view())); }
}  // namespace

TForm15::TForm15(int first, int second, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    SetEnterAction([this] { Compare(); });
    // The member named close hides QWidget::close inside this class, so calling that function here
    // would need the qualified name.
    close = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);
    c1 = AddComboBox<QComboBox>(this, "c1", {8, 34, 230, 22});
    c2 = AddComboBox<QComboBox>(this, "c2", {FormWidth - 238, 34, 230, 22});
    bt3 = AddButton(this, "bt3", {FormWidth / 2 - 50, 34, 100, 24}, LanguageString(325));
    teams_ = HeadToHeadTeamsByName();
    for (QComboBox *list : {c1, c2}) {
        list->setMaxVisibleItems(20);
        for (int team : teams_) list->addItem(TeamName(team));
    }
    // Finds a club's entry by searching teams_, because the list is ordered by name and not by
    // club number. A club that is not listed gives -1, which leaves its chooser without a
    // selection.
    const auto entryOf = [this](int team) {
        for (std::size_t i = 0; i < teams_.size(); ++i)
            if (teams_[i] == team) return static_cast<int>(i);
        return -1;
    };
    c1->setCurrentIndex(entryOf(first));
    c2->setCurrentIndex(entryOf(second));
    Label1 = AddLabel(this, "Label1", {8, 64, 230, 20}, {}, {Qt::white, 10, true});
    Label2 = AddLabel(this, "Label2", {FormWidth - 238, 64, 230, 20}, {}, {Qt::white, 10, true, Qt::AlignRight | Qt::AlignVCenter});
    Label4 = AddLabel(this, "Label4", {FormWidth / 2 - 60, 64, 120, 20}, {}, {Qt::white, 9, true, Qt::AlignCenter});
    Label5 = AddLabel(this, "Label5", {8, 86, 260, 20}, {}, {Qt::white, 9, false});
    Label6 = AddLabel(this, "Label6", {FormWidth - 268, 86, 260, 20}, {}, {Qt::white, 9, false, Qt::AlignRight | Qt::AlignVCenter});
    Gridview1 = AddTableGrid(this, "Gridview1", {8, 112, FormWidth - 16, FormHeight - 120},
                             {{"nxano", 40}, {"nxestadio", 140}, {"nxt1", 130}, {"nxp", 40}, {"nxt2", 130}, {"nxcamp", 110}});
    Gridview1->SetAlignment("nxt1", Qt::AlignRight | Qt::AlignVCenter);
    Gridview1->SetAlignment("nxp", Qt::AlignCenter);
    connect(bt3, &GradientButton::clicked, this, &TForm15::Compare);
    // Both clubs must be valid before any name is looked up or a grid row is built. Otherwise the
    // screen opens empty and waits for Compare.
    if (first >= 0 && second >= 0 && first < static_cast<int>(Teams.size()) && second < static_cast<int>(Teams.size())) {
        FillHeadToHead(first, second);
        Label1->setText(TeamName(first));
        Label2->setText(TeamName(second));
    }
}

void TForm15::Compare() {
    const int a = c1->currentIndex(), b = c2->currentIndex();
    // With a chooser left empty, or the same club in both, the comparison shown before stays in
    // place.
    if (a < 0 || b < 0 || a == b) return;
    // Entries become club numbers here: if teams_ held 12, 5, 40, entry 1 would mean club 5.
    const int first = teams_[static_cast<std::size_t>(a)], second = teams_[static_cast<std::size_t>(b)];
    Label1->setText(TeamName(first));
    Label2->setText(TeamName(second));
    FillHeadToHead(first, second);
}

void TForm15::FillHeadToHead(int first, int second) {
    Gridview1->ClearRows();
    // The free function of the same name does the counting; the :: keeps this from calling itself.
    const HeadToHeadView view = ::FillHeadToHead(first, second);
    Gridview1->BeginFill();
    for (const MeetingRow &m : view.Rows) {
        const int r = Gridview1->AddRow();
        Gridview1->SetCell("nxano", r, Q(m.Year));
        Gridview1->SetCell("nxestadio", r, Q(m.Stadium));
        // The name columns follow home and away of each meeting, so the club chosen first can
        // stand on either side from row to row.
        Gridview1->SetCell("nxt1", r, Q(m.HomeName));
        Gridview1->SetCell("nxp", r, Q(m.Score));
        Gridview1->SetCell("nxt2", r, Q(m.AwayName));
        Gridview1->SetCell("nxcamp", r, Q(m.Competition));
    }
    Gridview1->EndFill();
    Label4->setText(Q(view.GamesText));
    // The totals, unlike the rows, keep to the order of the choosers: the first club's on the left
    // under its name, the second's on the right.
    Label5->setText(Q(view.TotalsA));
    Label6->setText(Q(view.TotalsB));
}
