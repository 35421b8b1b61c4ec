/*
 * Fills one grid from two sources: the scorers of a chosen competition, or the career list with
 * its own pair of goal and game columns. A choice in combo1 is translated through codes_, and
 * ShowCode sends the career code to FillCareerScorers and other codes to ScorersOfChoice. Both
 * paths clear the grid, look up the column indexes once, add their rows between BeginFill and
 * EndFill and then empty the club name cache. Each row also carries the player's number in a
 * zero-width column, which the double click uses to open his history.
 */
#include "tables/screens/top_scorers_screen.h"

#include <QComboBox>

#include "platform/country_combo.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/html_captions.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/table_grid.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/tables.h"
#include "tables/scorers_view.h"

namespace {
constexpr int FormWidth = 560, FormHeight = 520;
// The entry code that ShowCode routes to the career list instead of a competition.
constexpr int CareerCode = 27;
// The country whose league is shown first when no club is current.
constexpr int DefaultCountry = 29;
QString PlayerName(int p) { return Q(Cp1252ToUtf16(Players[static_cast<std::size_t>(p)].Name.view())); }
}  // namespace

TForm20::TForm20(QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    SetEnterAction([this] { close(); });
    label32 = AddDialogTitle(this, "label32", {8, 6, FormWidth - 40, 22}, LanguageString(126));
    XiButton1 = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);
    combo1 = AddComboBox<QComboBox>(this, "combo1", {8, 34, 250, 22});
    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {266, 34, 200, 22});
    label4 = AddHtmlLabel(this, "label4", {FormWidth - 150, 60, 142, 18}, "<u>" + LanguageString(344).toHtmlEscaped() + "</u>");
    label4->setCursor(Qt::PointingHandCursor);
    t1 = AddTableGrid(this, "t1", {8, 82, FormWidth - 16, FormHeight - 90},
                      {{"ncpos", 30}, {"nxjogador", 170, 338}, {"nxclube", 170, 321}, {"nxgols", 50, 339},
                       {"nxjogos", 50, 340}, {"nxgolst", 50, 339}, {"nxjogost", 50, 340},
                       {"nxjogid", 0, 0, GridColumnKind::Number}, {"nxid", 0, 0, GridColumnKind::Number}});
    connect(t1, &NxGrid::rowDoubleClicked, this, [this](int) { OpenSelectedPlayer(); });
    connect(label4, &HtmlLabel::clicked, this, [this] { FillCareerScorers(true); });

    // With fewer than two leagues there is no country to choose, so the picker is hidden and item
    // 0 is used throughout.
    if (Leagues.size() < 2) {
        combopais->hide();
        league_ = 0;
    } else {
        FillLeagueCountryCombo(*combopais);
        const int current = GameState.CurrentClub >= 0 && GameState.CurrentClub < static_cast<int>(Teams.size())
                                ? Teams[static_cast<std::size_t>(GameState.CurrentClub)].Country
                                : DefaultCountry;
        league_ = LeagueItemOfCountry(current);
        combopais->setCurrentIndex(league_);
    }
    // league_ must be settled by now, because both the competition entries and the rows are made
    // from it.
    FillCompetitionCombo();
    ShowCode(1);
    // This signal comes only from a user's choice, so refilling combo1 from code does not reload
    // the list.
    connect(combo1, &QComboBox::activated, this, [this](int entry) {
        if (entry >= 0 && entry < static_cast<int>(codes_.size())) ShowCode(codes_[static_cast<std::size_t>(entry)]);
    });
    connect(combopais, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry < 0) return;
        // Read before FillCompetitionCombo below rebuilds codes_ and resets the selection;
        // afterwards the entry in use could not be told. Without a selection code 1 stands in.
        const int entryCode = combo1->currentIndex() >= 0 ? codes_[static_cast<std::size_t>(combo1->currentIndex())] : 1;
        league_ = entry;
        // Only codes 1 to 4 and 22 depend on the country. With code 3 selected, a new country
        // reloads the list for code 3, while any other code leaves the rows alone.
        if ((entryCode >= 1 && entryCode <= 4) || entryCode == 22) ShowCode(entryCode);
        // The picker starts again at its first entry while the list keeps the competition shown.
        FillCompetitionCombo();
    });
}

// Clears and fills codes_ and combo1 together, so the entry at index i always has its code in
// codes_[i]. The leading :: calls the free function that supplies the choices, not this method
// again.
void TForm20::FillCompetitionCombo() {
    codes_.clear();
    combo1->clear();
    for (const ScorerChoice &choice : ::FillCompetitionCombo(league_)) {
        codes_.push_back(choice.Code);
        combo1->addItem(Q(choice.Text));
    }
    combo1->setCurrentIndex(0);
}

// The two pairs of columns exclude each other, so a list must write into the pair made visible
// here. The show-all link belongs to the career list alone.
void TForm20::ShowCareerColumns(bool career) {
    t1->SetColumnVisible("nxgolst", career);
    t1->SetColumnVisible("nxjogost", career);
    t1->SetColumnVisible("nxgols", !career);
    t1->SetColumnVisible("nxjogos", !career);
    label4->setVisible(career);
}

// The career branch returns early because it manages columns, rows and link itself. For the rest,
// the country picker is visible only for a national code and with more than one league to choose
// from.
void TForm20::ShowCode(int code) {
    if (code == CareerCode) {
        combopais->hide();
        FillCareerScorers(false);
        return;
    }
    ShowCareerColumns(false);
    const bool national = (code >= 1 && code <= 4) || code == 22;
    combopais->setVisible(national && Leagues.size() > 1);
    t1->ClearRows();
    t1->BeginFill();
    int place = 0;
    const ScorerColumns columns = ColumnsOfList(false);
    for (const ScorerRow &row : ScorersOfChoice(code, league_)) AddScorerRow(++place, row, columns);
    t1->EndFill();
    clubNames_.clear();
}

// Looks the columns up by name once per fill, so AddScorerRow can use plain indexes for each row.
// The career flag must match the one given to ShowCareerColumns, or the numbers land in hidden
// columns.
TForm20::ScorerColumns TForm20::ColumnsOfList(bool career) const {
    return {t1->ColumnIndex("ncpos"), t1->ColumnIndex("nxjogador"), t1->ColumnIndex("nxclube"),
            t1->ColumnIndex(career ? "nxgolst" : "nxgols"), t1->ColumnIndex(career ? "nxjogost" : "nxjogos"),
            t1->ColumnIndex("nxjogid"), t1->ColumnIndex("nxid")};
}

void TForm20::AddScorerRow(int place, const ScorerRow &row, const ScorerColumns &columns) {
    // The career list runs to tens of thousands of rows: the numbers are kept as numbers, their
    // texts made only for the rows shown, and a club's name is made once for all its scorers.
    auto club = clubNames_.find(row.Club);
    if (club == clubNames_.end()) club = clubNames_.emplace(row.Club, Q(ScorerClubName(row.Club))).first;
    const int r = t1->AddRow();
    t1->SetNumber(columns.Place, r, place);
    t1->SetCell(columns.Player, r, PlayerName(row.Player));
    t1->SetCell(columns.Club, r, club->second);
    t1->SetNumber(columns.Goals, r, row.Goals);
    t1->SetNumber(columns.Games, r, row.Games);
    t1->SetNumber(columns.PlayerId, r, row.Player);
    // OpenSelectedPlayer reads the player's number back from this column.
    t1->SetNumber(columns.Id, r, row.Player);
}

// Called with false to load the list and show its start, and with true by the link to show it
// whole. The link reuses careerRows_ and loads only if that is empty.
void TForm20::FillCareerScorers(bool all) {
    ShowCareerColumns(true);
    // The histories do not change while the screen is open: the show-all link lists the rest of
    // the list its first hundred came from.
    if (!all || careerRows_.empty()) careerRows_ = ::FillCareerScorers(true);
    // The smaller of the two sizes keeps the loop inside a short list: 40 scorers give 40 rows,
    // while 250 give the first 100 and then all 250 through the link.
    const std::size_t shown = all ? careerRows_.size() : std::min(careerRows_.size(), CareerScorersShownFirst);
    t1->ClearRows();
    t1->BeginFill(static_cast<int>(shown));
    const ScorerColumns columns = ColumnsOfList(true);
    for (std::size_t i = 0; i < shown; ++i) AddScorerRow(static_cast<int>(i) + 1, careerRows_[i], columns);
    t1->EndFill();
    clubNames_.clear();
    // With all of them shown the link has nothing more to show.
    label4->setVisible(!all);
}

void TForm20::OpenSelectedPlayer() {
    const int row = t1->SelectedRow();
    // No row is selected, so there is no player to open.
    if (row < 0) return;
    OpenScreen({.Screen = ScreenId::PlayerHistory, .Player = t1->CellInt("nxid", row)}, this);
}
