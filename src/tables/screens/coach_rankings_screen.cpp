/*
 * Lists coaches of one league country, or of the world, in a grid on the left and shows the
 * selected coach's career and titles on the right. A choice in the country chooser runs
 * ChooseCountry, which refills the grid through FillCoachGrid; selecting a row or pressing a page
 * button runs ShowCoachInfo. rows_ is filled in the same order as the grid, so a grid row number
 * is also an index into rows_. shownCoach_ carries a coach from one refill to the next, and the
 * constructor must set it before the first fill.
 */
#include "tables/screens/coach_rankings_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <functional>

#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/tables.h"
#include "tables/career_tables.h"
#include "tables/history_text.h"

namespace {
constexpr int FormWidth = 800, FormHeight = 568;
constexpr int DefaultCountry = 29;
constexpr int WorldFlag = 203;
const QColor HumanCoach(0x00, 0x40, 0x00);  // $4000


// The league the list opens on: the viewed coach's country, else the current club's, else 29.
int32_t StartCountry(int32_t viewedCoach) {
    // The upper bound matters as much as the sign: an index past the end of Coaches also falls
    // through to the current club.
    if (viewedCoach >= 0 && viewedCoach < static_cast<int32_t>(Coaches.size())) return CoachCountry(viewedCoach);
    const int32_t club = GameState.CurrentClub;
    if (club >= 0 && club < static_cast<int32_t>(Teams.size())) return Teams[static_cast<std::size_t>(club)].Country;
    return DefaultCountry;
}

// QLabel has no clicked signal, so this label passes a left button release to a callback. It
// declares no signal of its own and therefore needs no Q_OBJECT.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        QLabel::mouseReleaseEvent(event);
        // An unset std::function throws when called, hence the test of onClick before the call.
        if (event->button() == Qt::LeftButton && onClick) onClick();
    }
};
}  // namespace

TForm47::TForm47(int32_t viewedCoach, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    label32 = AddHtmlLabel(this, "label32", {8, 6, 400, 20},
                           "<shad>" + LanguageString(98).toHtmlEscaped() + "</shad>", 10, TitleYellow());
    XiButton2 = AddCloseButton(*this, "XiButton2", FormWidth - 6, 6);

    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {8, 32, 220, 22});
    TntLabel1 = AddLabel(this, "TntLabel1", {8, 60, 200, 18}, LanguageString(514), {Qt::white, 8, true});
    TntLabel2 = AddLabel(this, "TntLabel2", {212, 60, 130, 18}, LanguageString(515), {Qt::white, 8, true});
    TntLabel3 = AddLabel(this, "TntLabel3", {346, 60, 50, 18}, LanguageString(516), {Qt::white, 8, true});

    gridview1 = new NxGrid(this);
    gridview1->setObjectName("gridview1");
    gridview1->setGeometry(8, 80, 392, FormHeight - 90);
    // The four visible columns take 30 + 170 + 130 + 44 = 374 of the grid's 392 pixels. The
    // zero-width ones are hidden just below but still receive values in FillCoachGrid.
    const struct {
        const char *name;
        GridColumnKind kind;
        int width;
    } columns[] = {{"id", GridColumnKind::Number, 0},        {"colocacao", GridColumnKind::Number, 30},
                   {"nxtecnico", GridColumnKind::Text, 170}, {"timeatual", GridColumnKind::Text, 130},
                   {"pontos", GridColumnKind::Number, 44},   {"Mundial", GridColumnKind::Number, 0},
                   {"lib", GridColumnKind::Number, 0},       {"sul", GridColumnKind::Number, 0},
                   {"nacional", GridColumnKind::Number, 0},  {"copa", GridColumnKind::Number, 0}};
    for (const auto &c : columns) {
        gridview1->AddColumn(c.name, c.kind);
        gridview1->SetColumnWidth(c.name, c.width);
    }
    for (const char *hidden : {"id", "Mundial", "lib", "sul", "nacional", "copa"}) gridview1->SetColumnVisible(hidden, false);
    gridview1->SetHeaderVisible(false);
    gridview1->SetRowColours(EvenRowColour(), OddRowColour());
    gridview1->SetSelectionColours(Qt::white, QColor(0, 128, 0));
    gridview1->SetRowHeight(18);
    // ShowCoachInfo stores the coach in shownCoach_, so the reset has to come after it. Swapping
    // the two lines would make a plain row selection survive a change of country.
    connect(gridview1, &NxGrid::rowSelected, this, [this](int row) {
        if (row < 0) return;
        ShowCoachInfo(0);
        shownCoach_ = -1;
    });

    label13 = new HtmlLabel(this);
    label13->setObjectName("label13");
    label13->setGeometry(410, 32, 380, 22);
    label13->setFont(GameFont(10, true));
    labinfo = new HtmlLabel(this);
    labinfo->setObjectName("labinfo");
    labinfo->setGeometry(410, 58, 380, 330);
    labinfo->setFont(GameFont(8));
    labinfo->SetTextColour(Qt::white);
    XiButton3 = AddButton(this, "XiButton3", {410, 392, 40, 22}, "<<");
    XiButton1 = AddButton(this, "XiButton1", {750, 392, 40, 22}, ">>");
    XiButton1->hide();
    XiButton3->hide();
    // The lambda reads pageStart_ at the time of the click, so each press steps on from the page
    // ShowCoachInfo stored last.
    connect(XiButton1, &GradientButton::clicked, this, [this] { ShowCoachInfo(pageStart_ + CoachCareerPageRows); });
    connect(XiButton3, &GradientButton::clicked, this, [this] { ShowCoachInfo(pageStart_ - CoachCareerPageRows); });

    label2 = AddLabel(this, "label2", {410, 420, 380, 18}, LanguageString(518), {TitleYellow(), 9, true});
    label5 = AddLabel(this, "label5", {410, 440, 380, 96}, {}, {Qt::white, 8, false});
    label5->setWordWrap(true);
    label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *titles = new ClickLabel(this);
    titles->setObjectName("Label4");
    titles->setGeometry(410, 540, 200, 18);
    titles->setText(LanguageString(306));
    titles->setFont(GameFont(9, true));
    QFont underlined = titles->font();
    underlined.setUnderline(true);
    titles->setFont(underlined);
    titles->setStyleSheet("color: white;");
    titles->setCursor(Qt::PointingHandCursor);
    titles->onClick = [this] { OpenTitleList(); };
    Label4 = titles;

    // Must be set before ChooseCountry runs below, because FillCoachGrid takes the coach to
    // preselect from here.
    shownCoach_ = viewedCoach;
    int choice = 0;
    // With fewer than two leagues the chooser stays empty and hidden and choice stays 0. That
    // means the single league, or the world when Leagues is empty, since 0 is then already past
    // the end.
    const bool chooser = Leagues.size() >= 2;
    if (chooser) {
        FillLeagueCountryCombo(*combopais);
        // The world goes in last, after the league countries, because ChooseCountry takes an index
        // at or past Leagues.size() as the world.
        combopais->AddHtmlItem(QString("<IMG src=\"idx:%1\"> ").arg(WorldFlag) + LanguageString(669).toHtmlEscaped());
        choice = LeagueItemOfCountry(StartCountry(viewedCoach));
        combopais->setCurrentIndex(choice);
    }
    combopais->setVisible(chooser);
    // Connected after the starting index is set, so that setting it does not fill the grid. The
    // direct call below does the first fill once, also when the chooser is hidden.
    connect(combopais, &QComboBox::currentIndexChanged, this, &TForm47::ChooseCountry);
    ChooseCountry(choice);
}

void TForm47::ChooseCountry(int choice) {
    // Qt reports index -1 when a combo box loses its current item; the list then stays as it is.
    if (choice < 0) return;
    // With three leagues, items 0 to 2 are their countries and item 3 is the world.
    if (choice >= static_cast<int>(Leagues.size())) {
        FillCoachGrid(CoachWorld);
        return;
    }
    FillCoachGrid(Leagues[static_cast<std::size_t>(choice)].Country);
}

void TForm47::FillCoachGrid(int32_t country) {
    // The leading :: calls the free function that builds the rows; without it the name would
    // resolve to this method.
    rows_ = ::FillCoachGrid(country);
    // The row handler clears shownCoach_, so the coach to select again is noted before the grid
    // changes.
    const int32_t preselect = shownCoach_;
    // Keeps the row handler from running while the grid is being emptied and refilled, when grid
    // rows and rows_ do not yet match.
    gridview1->blockSignals(true);
    gridview1->ClearRows();
    for (const CoachListRow &row : rows_) {
        const int r = gridview1->AddRow();
        gridview1->SetNumber("id", r, row.Rank.Coach);
        gridview1->SetNumber("colocacao", r, row.Place);
        gridview1->SetCell("nxtecnico", r, Q(row.Name));
        gridview1->SetCell("timeatual", r, Q(row.Club));
        gridview1->SetNumber("pontos", r, row.Rank.Points);
        gridview1->SetNumber("Mundial", r, row.Rank.ClubWorldTitles);
        gridview1->SetNumber("lib", r, row.Rank.ContinentalCup1Titles);
        gridview1->SetNumber("sul", r, row.Rank.ContinentalCup2Titles);
        gridview1->SetNumber("nacional", r, row.Rank.LeagueTitles);
        gridview1->SetNumber("copa", r, row.Rank.CupTitles);
        if (row.Human)
            for (const char *column : {"colocacao", "nxtecnico", "timeatual", "pontos"}) {
                gridview1->SetCellTextColour(column, r, HumanCoach);
                gridview1->SetCellBold(column, r, true);
            }
    }
    gridview1->blockSignals(false);
    if (rows_.empty()) {
        shownCoach_ = -1;
        return;
    }
    // A coach who is not in the new list gives a negative row, and the first row is selected
    // instead.
    const int found = preselect >= 0 ? CoachListRowOf(rows_, preselect) : -1;
    gridview1->SelectRow(found >= 0 ? found : 0);
    // Called directly so that the right side is filled whether or not SelectRow emits rowSelected.
    // The reset after it makes a refill count as a fresh selection, as in the row handler.
    ShowCoachInfo(0);
    shownCoach_ = -1;
}

// Gives -1 when no row is selected or the row lies outside rows_; callers test for a negative
// result before using it as a coach index.
int32_t TForm47::SelectedCoach() const {
    const int row = gridview1->SelectedRow();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].Rank.Coach : -1;
}

void TForm47::ShowCoachInfo(int32_t start) {
    const int32_t coach = SelectedCoach();
    if (coach < 0) return;
    const t_info page = BuildCoachCareerHtml(coach, start);
    // The row handler and FillCoachGrid clear this right after the call. The page buttons do not,
    // so a coach whose career was paged is selected again after a change of country.
    shownCoach_ = coach;
    labinfo->SetHtml(Q(page.Html));
    label13->SetHtml("<B><FONT color=\"#D9D900\"><SHAD>" + Q(CoachNameText(coach)).toHtmlEscaped() +
                     "</SHAD></FONT></B>");
    // The page itself tells whether there is more: a NextRow of 0 or less hides the forward
    // button, and HasPrevious does the same for the back button.
    XiButton1->setVisible(page.NextRow > 0);
    XiButton3->setVisible(page.HasPrevious > 0);
    // A negative start is stored as 0, so the next step forward counts from the first row.
    pageStart_ = std::max(start, 0);
    const std::u16string titles = BuildCoachTitleText(coach);
    label5->setText(Q(titles).trimmed());
    // The caption goes blank together with the summary, so a coach without titles leaves no
    // heading over an empty text.
    label2->setText(titles.empty() ? QString() : LanguageString(518));
}

void TForm47::OpenTitleList() {
    const int32_t coach = SelectedCoach();
    if (coach < 0) return;
    OpenScreen({.Screen = ScreenId::CoachTitles, .Coach = coach}, this);
}
