/*
 * Builds the results screen and keeps it in step with the chosen section. The constructor settles
 * the day's tables, takes a default section, lays out the controls, then fills the grid and
 * selects the first match. A combo change stores section_ and refills the grid; a selected row
 * leads through RowSelected to ShowMatchDetails, by way of a report number kept in a hidden
 * column. Continue moves the day cycle on once and hands over to the screen it answers.
 */
#include "flow/screens/results_screen.h"

#include <QComboBox>
#include <QLabel>

#include "flow/day_cycle.h"
#include "flow/results_view.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/tables.h"

namespace {
constexpr int PanelWidth = 793, PanelHeight = 629;
const QColor PanelGreen(0x47, 0x91, 0x33);  // 3379527 as Delphi writes BGR
const QColor OddRows(0xFF, 0xFF, 0xEC), HeaderRows(0xFF, 0xD7, 0xAE);
constexpr int MiniCrestSize = 18;
constexpr int FormPictures = 2;  // no crest, header row


// Starts empty: the texts and crests come later, from ShowMatchDetails.
QLabel *Value(QWidget *parent, const char *name, const QRect &at, bool bold = false,
              Qt::Alignment align = Qt::AlignCenter) {
    return AddLabel(parent, name, at, {}, {Qt::white, 9, bold, align});
}

// Image names in the markup, such as i_sub or i_ca, are looked up in the shared event icons.
HtmlLabel *Html(QWidget *parent, const char *name, const QRect &at) {
    auto *label = new HtmlLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setFont(GameFont(9));
    label->SetPictures(&EventIcons());
    return label;
}

// Names and event texts end up inside markup, so angle brackets and ampersands are escaped first;
// otherwise a name could be read as a tag.
QString Escaped(const std::u16string &text) { return Q(text).toHtmlEscaped(); }

// An empty position or minute drops out together with its separator, while the rating is appended
// in every case: position GK, name Silva, no minute and rating 7 give "GK - Silva 7". Bold lines
// are also one size larger, 10 instead of 9.
QString LineupMarkup(const std::vector<LineupLine> &lines) {
    QString html;
    for (const LineupLine &line : lines) {
        QString text;
        if (line.Substituted) text += "<img src=\"i_sub\"> ";
        if (!line.Position.empty()) text += Escaped(line.Position) + " - ";
        text += Escaped(line.Name);
        if (!line.Minute.empty()) text += " " + Escaped(line.Minute);
        if (line.Injured) text += " <img src=\"i_ct\">";
        text += " " + Escaped(line.Rating);
        html += line.Bold ? "<font size=\"10\"><b>" + text + "</b></font><br>" : "<font size=\"9\">" + text + "</font><br>";
    }
    return html;
}

// Any value other than 1 and 2 gets the i_cacv icon, not just 3.
QString CardIcon(int card) {
    switch (card) {
    case 1: return "i_ca";
    case 2: return "i_cv";
    default: return "i_cacv";
    }
}
}  // namespace

TForm67::TForm67(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, PanelWidth, PanelHeight, PanelGreen);
    SetFreeOnClose(true);
    SetSwallowAltF4(true);
    SetKeyPreview(true);
    SetEnterAction([this] { bt3Click(); });
    // The bt2 handler below captures this copy, so a later change of GameState.CurrentKind does
    // not alter where the button leads.
    const int kind = GameState.CurrentKind;
    // Comes first because the default section and the grid rows are asked for afterwards.
    SettleTablesOfTheDay();
    section_ = DefaultResultsSection();

    combopais = AddComboBox<QComboBox>(this, "combopais", {24, 8, 250, 22});
    combolib = AddComboBox<QComboBox>(this, "combolib", {24, 8, 250, 22});
    // The two combos share one place on the form; the kinds do not overlap, so at most one is
    // visible. With a single league, or on other kinds, neither shows and the default section
    // stands.
    const bool countries = (kind == 1 || kind == 2) && Leagues.size() > 1;
    const bool zones = kind == 4 || kind == 6;
    combopais->setVisible(countries);
    combolib->setVisible(zones);
    if (countries) {
        for (const TLeague &league : Leagues) combopais->addItem(CountryNameString(league.Country));
        combopais->setCurrentIndex(section_);
    }
    if (zones) {
        combolib->addItem(LanguageString(kind == 4 ? 222 : 223));
        combolib->addItem(LanguageString(kind == 4 ? 220 : 221));
    }
    // Connected only once both combos are filled: addItem and setCurrentIndex change the index
    // too, and FillResultsGrid would then use lcamp and grid1 while they are still null.
    connect(combopais, &QComboBox::currentIndexChanged, this, [this](int index) {
        section_ = index;
        FillResultsGrid();
    });
    connect(combolib, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Zones are numbered from 1, so item 0 is section 1; the country combo uses its index as
        // it is.
        section_ = index + 1;
        FillResultsGrid();
    });

    lcamp = AddLabel(this, "lcamp", {290, 8, 490, 22}, {}, {TitleYellow(), 11, true});
    grid1 = new NxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setGeometry(8, 36, 290, 540);
    grid1->AddColumn("NxNumberColumn1", GridColumnKind::Number);
    grid1->AddColumn("NxImageColumn1", GridColumnKind::Image);
    grid1->AddColumn("NxTextColumn1", GridColumnKind::Text);
    grid1->AddColumn("NxTextColumn2", GridColumnKind::Text);
    grid1->AddColumn("NxTextColumn3", GridColumnKind::Text);
    grid1->AddColumn("NxImageColumn2", GridColumnKind::Image);
    // The hidden number is the row's report, which RowSelected reads back; a negative one marks a
    // header row.
    grid1->SetColumnVisible("NxNumberColumn1", false);
    // Both image columns draw from crests_, so a cell's number is an index into that list and
    // holds only until the list is next cleared.
    grid1->SetPictures("NxImageColumn1", &crests_);
    grid1->SetPictures("NxImageColumn2", &crests_);
    grid1->SetColumnWidth("NxImageColumn1", 22);
    grid1->SetColumnWidth("NxTextColumn1", 100);
    grid1->SetColumnWidth("NxTextColumn2", 36);
    grid1->SetColumnWidth("NxTextColumn3", 100);
    grid1->SetColumnWidth("NxImageColumn2", 22);
    grid1->SetHeaderVisible(false);
    grid1->SetRowColours(Qt::white, OddRows);
    grid1->SetRowHeight(18);
    connect(grid1, &NxGrid::rowSelected, this, &TForm67::RowSelected);

    escudo = Value(this, "escudo", {320, 40, 90, 90});
    escudo2 = Value(this, "escudo2", {680, 40, 90, 90});
    Label30 = Value(this, "Label30", {300, 134, 140, 20}, true);
    Label31 = Value(this, "Label31", {650, 134, 140, 20}, true);
    Label5 = AddLabel(this, "Label5", {450, 50, 190, 40}, {}, {TitleYellow(), 22, true, Qt::AlignCenter});
    Label1 = Value(this, "Label1", {450, 92, 190, 20});
    Label70 = Value(this, "Label70", {450, 112, 190, 20});
    Label8 = Value(this, "Label8", {450, 132, 95, 20});
    Label26 = Value(this, "Label26", {545, 132, 95, 20});
    AddLabel(this, "label2", {450, 160, 190, 18}, LanguageString(657), {Qt::white, 9, true, Qt::AlignCenter});
    Label3 = Value(this, "Label3", {320, 160, 120, 18});
    Label4 = Value(this, "Label4", {650, 160, 120, 18});
    const int statTexts[4] = {659, 658, 660, 661};  // balls won, shots, misplaced passes, fouls
    const char *homeNames[4] = {"Label10", "Label16", "Label22", "Label24"};
    const char *awayNames[4] = {"Label11", "Label17", "Label23", "Label25"};
    // The index ties caption, home value and away value together, so statTexts must keep the order
    // of the HomeStats and AwayStats arrays in ResultsMatchDetails. The rows sit at 180, 198, 216
    // and 234.
    for (int s = 0; s < 4; ++s) {
        const int y = 180 + 18 * s;
        AddLabel(this, QString("TntLabel%1").arg(s + 1), {450, y, 190, 18}, LanguageString(statTexts[s]),
                 {Qt::white, 9, false, Qt::AlignCenter});
        HomeStats[s] = Value(this, homeNames[s], {320, y, 120, 18});
        AwayStats[s] = Value(this, awayNames[s], {650, y, 120, 18});
    }
    const char *homeTactics[3] = {"label12", "label13", "label32"};
    const char *awayTactics[3] = {"label33", "label34", "label35"};
    for (int t = 0; t < 3; ++t) {
        HomeTactics[t] = Value(this, homeTactics[t], {310, 258 + 16 * t, 230, 16}, false, Qt::AlignLeft | Qt::AlignVCenter);
        AwayTactics[t] = Value(this, awayTactics[t], {550, 258 + 16 * t, 230, 16}, false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    escalacao1 = Html(this, "escalacao1", {310, 310, 235, 230});
    escalacao2 = Html(this, "escalacao2", {550, 310, 235, 230});
    card1 = Html(this, "card1", {310, 546, 235, 46});
    card2 = Html(this, "card2", {550, 546, 235, 46});
    AddLabel(this, "labg", {310, 478, 470, 16}, LanguageString(655), {TitleYellow(), 9, true});
    l_gols = Html(this, "l_gols", {310, 494, 470, 52});
    // Stays hidden until the first match is shown; from then on it is visible even for a match
    // without goals.
    l_gols->hide();

    bt2 = AddButton(this, "bt2", {8, 596, 150, 26}, LanguageString(656));
    // Kinds 0, 2 and 5 have no table to open. Of the rest, 1, 3, 4 and 6 lead to the standings, 7
    // and above to the national tournament.
    bt2->setVisible(kind != 0 && kind != 2 && kind != 5);
    // The national-team days have their tournament's tables, the club days the standings.
    connect(bt2, &GradientButton::clicked, this, [this, kind] {
        OpenScreen({.Screen = kind >= 7 ? ScreenId::NationalTournament : ScreenId::Standings,
                    .Cursor = ScreenCursor::HourglassWhileCreated},
                   this);
    });
    bt3 = AddButton(this, "bt3", {630, 596, 150, 26}, LanguageString(484));
    connect(bt3, &GradientButton::clicked, this, &TForm67::bt3Click);

    FillResultsGrid();
    // The index found here fits the grid because FillResultsGrid adds one grid row for each of
    // these rows, headers included and in the same order. A negative index means no match, and
    // nothing is selected.
    const auto rows = ResultsGrid(section_);
    const int first = FirstMatchRow(rows);
    if (first >= 0) grid1->SelectRow(first);
}

// Gives the crest's index in crests_, or 0, the blank picture, when the path is empty, the file
// cannot be read or the picture is not exactly 18 by 18; other sizes are not scaled.
int TForm67::CrestPicture(const std::string &path) {
    if (path.empty()) return 0;
    const QPixmap crest(QString::fromStdString(path));
    if (crest.isNull() || crest.size() != QSize(MiniCrestSize, MiniCrestSize)) return 0;
    return crests_.Add(crest);
}

void TForm67::FillResultsGrid() {
    lcamp->setText(Q(ResultsHeading(section_)));
    // Signals are held back so that RowSelected cannot run on a half-filled grid, where a row may
    // not have its report number yet.
    grid1->blockSignals(true);
    grid1->ClearRows();
    crests_.Clear();
    // Clearing removes the fixed pictures as well. They must go back before any crest, since 0 has
    // to mean no crest and 1 a header row; the first real crest then becomes 2.
    for (int k = 0; k < FormPictures; ++k) crests_.Add(QPixmap());
    for (const ResultsGridRow &row : ResultsGrid(section_)) {
        const int r = grid1->AddRow();
        grid1->SetNumber("NxNumberColumn1", r, row.Report);
        // A header has no match behind it: its text goes in the home name column and the club and
        // score cells are left alone.
        if (row.Report < 0) {
            grid1->SetNumber("NxImageColumn1", r, 1);
            grid1->SetCell("NxTextColumn1", r, Q(row.Header));
            grid1->SetRowBackground(r, HeaderRows);
            continue;
        }
        grid1->SetNumber("NxImageColumn1", r, CrestPicture(row.HomeCrest));
        grid1->SetNumber("NxImageColumn2", r, CrestPicture(row.AwayCrest));
        grid1->SetCell("NxTextColumn1", r, Q(row.HomeName));
        grid1->SetCell("NxTextColumn2", r, Q(row.Score));
        grid1->SetCell("NxTextColumn3", r, Q(row.AwayName));
    }
    grid1->blockSignals(false);
}

// Header rows and indexes outside the grid are ignored, so the details stay on the match last
// shown.
void TForm67::RowSelected(int row) {
    if (row < 0 || row >= grid1->RowCount()) return;
    const int report = grid1->CellInt("NxNumberColumn1", row);
    if (report >= 0) ShowMatchDetails(report);
}

void TForm67::ShowMatchDetails(int report) {
    const ResultsMatchDetails d = DescribeResult(report);
    // A missing or unreadable picture sets an empty pixmap, which clears the crest of the match
    // shown before. Others are fitted into 90 by 90 with their proportions kept, so 180 by 120
    // becomes 90 by 60.
    const auto crest = [](QLabel *label, const std::string &path) {
        const QPixmap picture(QString::fromStdString(path));
        label->setPixmap(path.empty() || picture.isNull() ? QPixmap() : picture.scaled(90, 90, Qt::KeepAspectRatio));
    };
    crest(escudo, d.HomeCrest);
    crest(escudo2, d.AwayCrest);
    Label30->setText(Q(d.HomeName));
    Label31->setText(Q(d.AwayName));
    Label5->setText(Q(d.Score));
    Label1->setText(Q(d.Shootout));
    Label70->setText(Q(d.Stadium));
    Label8->setVisible(d.ShowsAttendance);
    Label26->setVisible(d.ShowsAttendance);
    Label8->setText(Q(d.Attendance));
    Label8->setToolTip(Q(d.AttendanceHint));
    Label26->setText(Q(d.Income));
    Label3->setText(QString::number(d.HomePossession) + "%");
    Label4->setText(QString::number(d.AwayPossession) + "%");
    for (int s = 0; s < 4; ++s) {
        HomeStats[s]->setText(QString::number(d.HomeStats[s]));
        AwayStats[s]->setText(QString::number(d.AwayStats[s]));
    }
    for (int t = 0; t < 3; ++t) {
        HomeTactics[t]->setText(Q(d.HomeTactics[t]));
        AwayTactics[t]->setText(Q(d.AwayTactics[t]));
    }
    escalacao1->SetHtml(LineupMarkup(d.HomeLineup));
    escalacao2->SetHtml(LineupMarkup(d.AwayLineup));
    // Goals of both sides share one label and are told apart by alignment, home left and away
    // right; cards are split into a string for each side. Both keep the order of the lists.
    QString goals, homeCards, awayCards;
    for (const EventLine &goal : d.Goals)
        goals += QString("<p align=\"%1\">").arg(goal.Home ? "left" : "right") + Escaped(goal.Text) + "</p>";
    for (const EventLine &card : d.Cards)
        (card.Home ? homeCards : awayCards) += "<img src=\"" + CardIcon(card.Card) + "\"> " + Escaped(card.Text) + "<br>";
    l_gols->SetHtml("<font size=\"8\" face=\"Arial\">" + goals + "</font>");
    l_gols->show();
    card1->SetHtml("<br>" + homeCards);
    card2->SetHtml("<br>" + awayCards);
}

void TForm67::bt3Click() {
    // Enter and a click in the same moment must not end two days.
    if (continued_) return;
    // Set before the day cycle runs, so a second call arriving meanwhile returns at once. It is
    // not reset, as the screen is finished after one Continue.
    continued_ = true;
    // The argument is worked out first: the day has already moved on when the handover begins.
    HandOverScreen(*this, ContinueAfterDay());
}
