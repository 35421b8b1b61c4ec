/*
 * Rolls the season over while the form is being built, then lists the results of the season that
 * ended. The constructor notes the season number, starts the new season and fills the grids using
 * the noted number. A later combo change refills only the national grid, and Continue opens the
 * new season's first day once.
 */
#include "flow/screens/season_summary_screen.h"

#include <QComboBox>

#include "flow/new_season_first_day.h"
#include "flow/season_summary_view.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "season/season_rollover.h"
#include "state/tables.h"

namespace {
constexpr int Width = 857, Height = 630;
const QColor Navy(0x00, 0x00, 0x80);
const QColor OddRows(0xFF, 0xFF, 0xEC);
// The place marks of the grids' first column: champion, runner-up, top scorer.
const char *PlaceMarks[] = {"", "1º", "2º", "", "", "G"};

// The suffix is part of each column name, so "i" gives nximg1i; Fill must get the same suffix as
// the grid was made with.
NxGrid *SummaryGrid(QWidget *parent, const char *name, const char *suffix, const QRect &at) {
    auto *grid = new NxGrid(parent);
    grid->setObjectName(name);
    grid->setGeometry(at);
    const QString s(suffix);
    grid->AddColumn("nximg1" + s, GridColumnKind::Text);
    grid->AddColumn("nximg2" + s, GridColumnKind::Text);
    grid->AddColumn("nxinfo1" + s, GridColumnKind::Text);
    grid->SetColumnWidth("nximg1" + s, 24);
    grid->SetColumnWidth("nximg2" + s, 0);
    grid->SetColumnVisible("nximg2" + s, false);
    grid->SetColumnWidth("nxinfo1" + s, 300);
    grid->SetHeaderVisible(false);
    grid->SetRowHeight(22);
    grid->SetRowColours(Qt::white, OddRows);
    return grid;
}

void Fill(NxGrid *grid, const char *suffix, const std::vector<SummaryRow> &rows) {
    const QString s(suffix);
    grid->ClearRows();
    for (const SummaryRow &row : rows) {
        const int r = grid->AddRow();
        // An Icon outside 0 to 5 falls back to the blank mark, which keeps the index inside
        // PlaceMarks. Only rows with Icon exactly 0 get the navy text.
        grid->SetCell("nximg1" + s, r, QString::fromUtf8(PlaceMarks[row.Icon >= 0 && row.Icon <= 5 ? row.Icon : 0]));
        grid->SetCell("nxinfo1" + s, r, QString::fromStdU16String(row.Text));
        if (row.Icon == 0) grid->SetCellTextColour("nxinfo1" + s, r, Navy);
    }
}
}  // namespace

TForm26::TForm26(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, Width, Height, DialogGreen());
    SetFreeOnClose(true);
    SetSwallowAltF4(true);
    SetKeyPreview(true);
    SetEnterAction([this] { bt3Click(); });
    label32 = new HtmlLabel(this);
    label32->setObjectName("label32");
    label32->setGeometry(28, 12, 800, 30);
    label32->setFont(GameFont(14, true));
    label32->SetTextColour(TitleYellow());
    label32->SetHtml("<p align=\"center\"><shad>" + LanguageString(390).toHtmlEscaped() + "</shad></p>");
    combopais = AddComboBox<QComboBox>(this, "combopais", {64, 52, 329, 22});
    gridc = SummaryGrid(this, "gridc", "", {64, 80, 329, 449});
    gridi = SummaryGrid(this, "gridi", "i", {464, 80, 329, 449});
    bt3 = AddButton(this, "bt3", {643, 560, 150, 28}, LanguageString(391));
    connect(bt3, &GradientButton::clicked, this, &TForm26::bt3Click);

    // Read before StartNewSeason, because both summaries are about the season that is ending.
    summarySeason_ = GameState.Season;
    const int league = DefaultSummaryLeague();
    const bool countries = Leagues.size() >= 2;
    combopais->setVisible(countries);
    if (countries) {
        for (const TLeague &l : Leagues) combopais->addItem(CountryNameString(l.Country));
        combopais->setCurrentIndex(league);
    }
    GameState.NationalTournamentOver = 0;
    GameState.CurrentNationalTeam = 0;
    // The rollover is tied to construction, so each TForm26 built starts another season.
    StartNewSeason();
    FillNationalSummary(league);
    // In season 1, or with the cup off, the right grid is hidden and the national one moves from
    // 64 to 192, nearer the middle.
    const bool international = summarySeason_ > 1 && GameState.ContinentalCup1On;
    gridi->setVisible(international);
    if (international) {
        Fill(gridi, "i", InternationalSummary(summarySeason_));
    } else {
        gridc->move(192, gridc->y());
        combopais->move(195, combopais->y());
    }
    // Connected last, so filling the combo above does not call FillNationalSummary before the
    // rollover has run.
    connect(combopais, &QComboBox::currentIndexChanged, this, &TForm26::FillNationalSummary);
}

void TForm26::FillNationalSummary(int league) { Fill(gridc, "", NationalSummary(league, summarySeason_)); }

void TForm26::bt3Click() {
    if (continued_) return;
    // Enter and the button both arrive here; setting the flag first keeps a second call from
    // opening the first day again.
    continued_ = true;
    HandOverScreen(*this, OpenFirstDayOfNewSeason());
}
