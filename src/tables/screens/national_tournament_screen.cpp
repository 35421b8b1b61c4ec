/*
 * Shows a national-team tournament with the group stage on the left and the knock-out rows on the
 * right. The constructor first builds both blocks and then fills them, as the fill methods write
 * into widgets that must already exist. Group and knock-out matches share one row type, built by
 * AddMatchRow, filled by SetMatch and opened by OpenMatch. A click on a group letter refills the
 * table and the six group matches through ShowGroup, while the knock-out rows are filled once. The
 * report number kept in each row decides whether its score can be clicked.
 */
#include "tables/screens/national_tournament_screen.h"

#include <QLabel>

#include "match/national_tournament_view.h"
#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/tables.h"
#include "tables/zone_colours.h"

namespace {
constexpr int FormWidth = 815, FormHeight = 478, KnockoutLeft = 402, RowHeight = 21;
const QColor DarkPanel(0x10, 0x40, 0x18);


QLabel *Text(QWidget *parent, const QString &name, const QRect &at, Qt::Alignment alignment, int points = 8,
             const QColor &colour = Qt::white) {
    return AddLabel(parent, name, at, {}, {colour, points, true, alignment | Qt::AlignVCenter});
}

QLabel *Flag(QWidget *parent, const QString &name, const QRect &at) {
    auto *flag = new QLabel(parent);
    flag->setObjectName(name);
    flag->setGeometry(at);
    flag->setScaledContents(true);
    return flag;
}

// A team index outside Teams gives a null pixmap, which also clears whatever flag the label showed
// before.
QPixmap FlagOf(int32_t team) {
    if (team < 0 || team >= static_cast<int32_t>(Teams.size())) return {};
    return CountryFlags().Picture(Teams[static_cast<std::size_t>(team)].Country);
}
}  // namespace

TForm78::TForm78(QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    SetEnterAction([this] { close(); });
    auto *shape = new QWidget(this);
    shape->setObjectName("Shape1");
    shape->setGeometry(4, 4, FormWidth - 8, FormHeight - 8);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, DarkPanel);
    shape->setPalette(palette);
    // The panel is only background, so it is kept at the bottom of the stack, under the labels and
    // rows.
    shape->lower();
    BuildGroupBlock();
    BuildKnockoutBlock();
    // ShowGroup needs the letters, the table and the group rows, and FillKnockout the knock-out
    // rows, so both run after the two Build calls.
    ShowGroup(FirstNationalGroup());
    FillKnockout();
    bt3 = AddButton(this, "bt3", {150, FormHeight - 40, 100, 26}, "OK");
    connect(bt3, &GradientButton::clicked, this, &QWidget::close);
}

// Lays the parts out from left to right, with x moving on by each part's width plus 2. A group row
// starting at 10 ends at 372, left of the knock-out block at 402; a knock-out row is 20 wider for
// its number and ends at 784. Object names come from the suffix: group row 3 has est3, e3a, j3t1,
// p3, j3t2 and e3b, knock-out row 12 has num12, esto12, eo121, lo121, po12, lo122 and eo122. The
// caller connects the score's click, since it knows the array and index.
TForm78::MatchRow TForm78::AddMatchRow(const QString &suffix, int top, int left, bool knockoutRow) {
    MatchRow row;
    int x = left;
    if (knockoutRow) {
        row.Number = Text(this, "num" + suffix, {x, top, 18, 18}, Qt::AlignCenter, 8, TitleYellow());
        x += 20;
    }
    row.Venue = Text(this, (knockoutRow ? "esto" : "est") + suffix, {x, top, 72, 18}, Qt::AlignLeft, 7);
    x += 74;
    row.HomeFlag = Flag(this, (knockoutRow ? "eo" + suffix + "1" : "e" + suffix + "a"), {x, top + 1, 16, 14});
    x += 18;
    row.HomeName = Text(this, knockoutRow ? "lo" + suffix + "1" : "j" + suffix + "t1", {x, top, 104, 18}, Qt::AlignRight);
    x += 106;
    row.Score = new HtmlLabel(this);
    row.Score->setObjectName((knockoutRow ? "po" : "p") + suffix);
    row.Score->setGeometry(x, top, 40, 18);
    row.Score->setFont(GameFont(9, true));
    row.Score->SetTextColour(TitleYellow());
    x += 42;
    row.AwayName = Text(this, knockoutRow ? "lo" + suffix + "2" : "j" + suffix + "t2", {x, top, 104, 18}, Qt::AlignLeft);
    x += 106;
    row.AwayFlag = Flag(this, (knockoutRow ? "eo" + suffix + "2" : "e" + suffix + "b"), {x, top + 1, 16, 14});
    return row;
}

void TForm78::BuildGroupBlock() {
    AddLabel(this, "TntLabel2", {15, 12, 60, 20}, LanguageString(477), {Qt::white, 9, true});
    // All eight letters are created even if the tournament has fewer groups, because ShowGroup
    // writes to every one; the surplus ones are just hidden.
    for (int g = 1; g <= 8; ++g) {
        auto *letter = new HtmlLabel(this);
        letter->setObjectName(QString("gr%1").arg(g));
        letter->setGeometry(80 + 30 * (g - 1), 12, 26, 20);
        letter->setFont(GameFont(10, true));
        letter->SetTextColour(TitleYellow());
        letter->setVisible(g <= NationalGroupCount());
        connect(letter, &HtmlLabel::clicked, this, [this, g] { ShowGroup(g); });
        gr[static_cast<std::size_t>(g - 1)] = letter;
    }
    table = std::make_unique<StandingsTable>(this, "e4", 15, 102, 4, 136);
    labdivisaoe4 = table->Caption();
    for (int m = 0; m < 6; ++m) {
        MatchRow row = AddMatchRow(QString::number(m + 1), 200 + 24 * m, 10, false);
        // The lambda keeps the index and not the row: SetMatch later changes the Report of the
        // array's copy, and a captured row would stay at -1.
        connect(row.Score, &HtmlLabel::clicked, this, [this, m] { OpenMatch(groupMatches[static_cast<std::size_t>(m)]); });
        groupMatches[static_cast<std::size_t>(m)] = row;
    }
}

void TForm78::BuildKnockoutBlock() {
    struct Caption {
        int BeforeRow;
        const char *Name;
        int Text;
    };
    // Each heading stands above the row given by BeforeRow. The entries must be in ascending
    // order, because next only moves forward and waits for its row.
    const Caption captions[] = {{1, "label1", 214}, {9, "TntLabel1", 215}, {13, "label70", 216},
                                {15, "label81", 217}, {16, "label87", 509}};
    const bool world = GameState.CurrentKind == 7;
    int y = 10;
    std::size_t next = 0;
    for (int k = 1; k <= 16; ++k) {
        if (!world && k <= 8) {
            if (k == 1) {
                AddLabel(this, "label1", {KnockoutLeft, y, 200, 16}, LanguageString(214), {TitleYellow(), 9, true})->hide();
                // The first heading is created hidden and counted as used. Without this step next
                // would keep waiting for row 1 and none of the later headings would appear.
                ++next;
            }
            // An empty row has a null Score, which FillKnockout takes as the sign to skip it.
            knockout[static_cast<std::size_t>(k - 1)] = {};
            continue;
        }
        if (next < std::size(captions) && captions[next].BeforeRow == k) {
            AddLabel(this, captions[next].Name, {KnockoutLeft, y, 200, 16}, LanguageString(captions[next].Text),
                     {TitleYellow(), 9, true});
            // For kind 7 the first heading is at 10, rows 1 to 8 start at 26, and the next heading
            // follows at 26 + 8 * 21 = 194, with row 9 at 210.
            y += 16;
            ++next;
        }
        MatchRow row = AddMatchRow(QString::number(k), y, KnockoutLeft, true);
        // The index is captured for the same reason as in the group block: the row's Report is
        // filled in later.
        connect(row.Score, &HtmlLabel::clicked, this, [this, k] { OpenMatch(knockout[static_cast<std::size_t>(k - 1)]); });
        knockout[static_cast<std::size_t>(k - 1)] = row;
        y += RowHeight;
    }
    // The smaller tournaments have no round of 16: the picture stands in its place.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(KnockoutLeft + 100, 30, 161, 177);
    Image1->setPixmap(ResourcePicture("footballer").scaled(161, 177, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setVisible(!world);
}

// Every cell is overwritten, so nothing of the match shown before remains. The added spaces keep
// the names off the score. A row with a report gets an underlined score and a hand cursor,
// matching the test in OpenMatch.
void TForm78::SetMatch(MatchRow &row, const TournamentMatchRow &match) {
    row.Venue->setText(Q(match.Venue));
    row.HomeName->setText(Q(match.HomeName) + " ");
    row.AwayName->setText(" " + Q(match.AwayName));
    row.HomeFlag->setPixmap(FlagOf(match.Home));
    row.AwayFlag->setPixmap(FlagOf(match.Away));
    row.Report = match.Report;
    const QString score = Q(match.Score).toHtmlEscaped();
    row.Score->SetHtml("<P align=\"center\">" + (match.Report >= 0 ? "<u>" + score + "</u>" : score) + "</P>");
    row.Score->setCursor(match.Report >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm78::ShowGroup(int group) {
    // Group 1 is accepted even when the group count is 0; any other group outside the range leaves
    // the screen as it is.
    if (group < 1 || group > std::max(1, NationalGroupCount())) return;
    group_ = group;
    for (int g = 1; g <= 8; ++g) {
        // The group number is turned into a letter: 1 gives A, 3 gives 'A' + 2 = C. The current
        // group is bold, the others are underlined like links.
        const QString letter = QString(QChar('A' + g - 1));
        gr[static_cast<std::size_t>(g - 1)]->SetHtml(g == group ? "<b>" + letter + "</b>" : "<u>" + letter + "</u>");
        gr[static_cast<std::size_t>(g - 1)]->setCursor(g == group ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    table->SetCaption(LanguageString(477) + " " + QChar('A' + group - 1));
    // The table may return fewer than four teams, so old rows are cleared before the new ones are
    // written from row 1.
    for (int r = 1; r <= 4; ++r) table->ClearRow(r);
    int r = 1;
    for (const TableRow &row : NationalGroupTable(group)) {
        StandingsCells cells;
        cells.Place = Q(row.Place);
        cells.Name = Q(row.Name);
        cells.Crest = FlagOf(row.Team);
        cells.Numbers = {row.Numbers[0], row.Numbers[1], row.Numbers[2], row.Numbers[3],
                         row.Numbers[4], row.Numbers[5], row.Numbers[6], row.Numbers[7]};
        cells.Background = ToQColor(ZoneColour(row.Zone));
        table->SetRow(r++, cells);
    }
    const auto matches = NationalGroupMatches(group);
    // Goes through all six rows, not just the matches found, so surplus rows are overwritten with
    // an empty match instead of keeping the last group's.
    for (std::size_t m = 0; m < groupMatches.size(); ++m)
        SetMatch(groupMatches[m], m < matches.size() ? matches[m] : TournamentMatchRow{});
}

void TForm78::FillKnockout() {
    const auto rows = NationalKnockoutRows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        MatchRow &row = knockout[k];
        // Rows left out by BuildKnockoutBlock have no widgets at all, so this test must come
        // before SetMatch and the number.
        if (!row.Score) continue;
        SetMatch(row, rows[k].Match);
        row.Number->setText(Q(rows[k].Number));
    }
}

// A negative report means there is nothing to open. Side 1 makes the viewer start with the home
// eleven.
void TForm78::OpenMatch(const MatchRow &row) {
    if (row.Report < 0) return;
    OpenScreen({.Screen = ScreenId::MatchViewer, .Side = 1, .Report = row.Report}, this);
}
