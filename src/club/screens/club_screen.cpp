/*
 * Shows a club with its squad and lets the coach buy, borrow or bid for its players. The
 * constructor builds the widgets, scales them and then fills them; a click in the club tree
 * changes viewedClub_ and refills the header and squad, while userClub_ stays the club that pays.
 * A click in the squad grid shows the player and asks the market rules which deal buttons to open.
 * After a completed deal the screen is filled again from the tables, which moves the marked row
 * back to the first player.
 */
#include "club/screens/club_screen.h"

#include <QLabel>
#include <QPainter>

#include "club/club_screen_view.h"
#include "club/club_tree.h"
#include "club/market_deals.h"
#include "platform/colours.h"
#include "platform/cylinder_gauge.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/large_screen.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/short_date.h"
#include "platform/wide_text.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
const QColor ScreenGreen(0x03, 0x92, 0x32);  // 3314179 as Delphi writes BGR
const QColor OddRows(0xFF, 0xFF, 0xEC), LoanGreen(0x00, 0x80, 0x00);
// Numbers of entries in the language table, looked up through T.
constexpr int TextTitle = 302, TextBoard = 47, TextFans = 48;
constexpr int TextRecord = 303, TextFixtures = 304, TextTransfers = 305, TextTrophies = 306;
constexpr int TextCash = 307, TextSquadFull = 308, TextHistory = 319;
constexpr int TextLoan = 315, TextBuy = 317, TextBid = 318;
constexpr int TextForSale = 311, TextOfferedForLoan = 312;
constexpr int TransferLogOfClub = 3;
// The opening message needs more than this many players: 27 brings none, 28 does.
constexpr int32_t SquadAboveDeals = 27;

QString T(int n) { return LanguageString(n); }

// The status marks and the for-sale and loan marks of the squad grid, drawn once.
QPixmap Mark(const QColor &colour, const QString &letter) {
    // The ground stays transparent so that the alternating row colours show through around the
    // rounded square.
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(1, 1, 12, 12, 3, 3);
    painter.setPen(Qt::white);
    painter.setFont(GameFont(7, true));
    painter.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, letter);
    return picture;
}

// Keyed by the status code of a squad row; several codes share one look, and a code not set here
// has no picture in the list. The list is built on the first call and not at program start,
// because a QPixmap needs the application object to exist.
const PictureList &StatusMarks() {
    static PictureList marks = [] {
        PictureList list;
        const QColor injured(200, 30, 30), banned(160, 0, 0), cautions(220, 190, 0), star(230, 170, 0);
        list.Set(1, Mark(banned, "S"));
        list.Set(2, Mark(cautions, "3"));
        list.Set(3, Mark(injured, "+"));
        list.Set(5, Mark(banned, "S"));
        list.Set(7, Mark(injured, "+"));
        list.Set(8, Mark(cautions, "3"));
        list.Set(12, Mark(star, "*"));
        return list;
    }();
    return marks;
}

// Key 1 is left without a picture on purpose: the squad rows write 1 for no mark, 0 for a player
// on sale and 2 for one offered for loan.
const PictureList &DealMarks() {
    static PictureList marks = [] {
        PictureList list;
        list.Set(0, Mark(QColor(0, 120, 200), "$"));
        list.Set(2, Mark(QColor(0, 128, 0), "E"));
        return list;
    }();
    return marks;
}

// The text is read as markup, so callers have to escape names and other free text before passing
// them in.
HtmlLabel *Html(QWidget *parent, const char *name, const QRect &at, const QString &html, int size = 9) {
    auto *label = new HtmlLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setFont(GameFont(size));
    label->SetTextColour(Qt::white);
    label->SetHtml(html);
    return label;
}

// One column of the squad grid: its name is the key for filling cells, header is a language entry
// with 0 for no caption, and width is the size before scaling.
struct SquadColumn {
    const char *name;
    GridColumnKind kind;
    int header, width;
};
// The order here is the order on screen. Cells are written by column name, so moving a row of this
// table does not disturb the filling.
constexpr SquadColumn SquadColumns[] = {
    {"posicaojog", GridColumnKind::Text, 128, 78}, {"nxlado", GridColumnKind::Text, 130, 38},
    {"id", GridColumnKind::Number, 0, 0},          {"status", GridColumnKind::Image, 0, 18},
    {"paisjog", GridColumnKind::Image, 0, 22},     {"nomejog", GridColumnKind::Text, 129, 94},
    {"forca", GridColumnKind::Number, 131, 28},    {"energia", GridColumnKind::Text, 132, 38},
    {"passe", GridColumnKind::Text, 134, 46},      {"salario", GridColumnKind::Text, 133, 48},
    {"idade", GridColumnKind::Number, 137, 28},    {"gols", GridColumnKind::Number, 135, 30},
    {"habilidadejog", GridColumnKind::Text, 136, 42}, {"avenda", GridColumnKind::Image, 313, 20},
    {"nxemp", GridColumnKind::Image, 314, 20},
};
constexpr int TreeWidth = 200, RowHeight = 18;

// Builds the whole card as one string of markup for labinfo. The second item on a line is pushed
// to x 200 by an indent tag, which puts age and salary in one column.
QString CardHtml(const PlayerCardView &card) {
    const auto line = [](const QString &body) { return "<shad>" + body + "</shad><BR><br>"; };
    const auto bold = [](const QString &text) { return "<b>" + text + "</b>"; };
    const auto money = [](int64_t units) { return "$" + QString::fromStdString(FormatNumber(units)).trimmed(); };
    // The heading comes from data and may hold characters such as & or <, so it is escaped before
    // it joins the markup; the traits get the same treatment below.
    QString html = "<font color=\"#FFFF00\"><shad>" + Q(card.Heading).toHtmlEscaped() + "</shad></font><br><br>";
    html += line(bold(T(49) + ":") + " " + QString::number(card.Strength) + "<ind x=\"200\">" + bold(T(50)) + ": " +
                 QString::number(card.Age));
    html += line(bold(T(51) + ":") + " " + money(card.Value) + "<ind x=\"200\">" + bold(T(52)) + ": " + money(card.Salary));
    // The two pictures are named, not embedded; BuildGrids gives labinfo the EventIcons list for
    // them.
    html += line(bold(T(53) + ":") + " " + QString::number(card.Games) + " <b><img src=\"i_gol\"></b>" +
                 QString::number(card.Goals) + " <b><img src=\"i_ca\"></b>" + QString::number(card.YellowCards));
    html += line(bold(T(54) + ":") + " " + Q(card.Traits).toHtmlEscaped());
    // When neither case applies the text stays empty but its line is still added, so the
    // availability below keeps its place.
    QString transfer;
    if (card.Transfer == CardTransferLine::ForSale) transfer = T(311);
    if (card.Transfer == CardTransferLine::OnLoan) transfer = T(57) + " " + FormatShortDate(card.LoanEnd);
    html += line("<b></b>" + transfer);
    QString availability;
    // One reason at most is shown. A player who is available leaves the last line blank.
    switch (card.Availability) {
    case CardAvailability::Cautions: availability = T(59); break;
    case CardAvailability::Injured: availability = T(62) + " " + FormatShortDate(card.InjuredUntil); break;
    case CardAvailability::Suspended:
        availability = T(60) + " " + QString::number(card.GamesBanned) + " " + T(61);
        break;
    case CardAvailability::Available: break;
    }
    html += "<shad><b>" + availability + "</b></shad>";
    return html;
}
}  // namespace

// A negative Team opens the current club. The club that makes the deals is fixed here from
// GameState and does not follow the tree afterwards.
TForm14::TForm14(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), viewedClub_(request.Team >= 0 ? request.Team : GameState.CurrentClub),
      userClub_(GameState.CurrentClub) {
    StyleForm(*this, 800, 565, ScreenGreen);
    SetStayOnTop(true);
    SetEnterAction([this] { close(); });
    label32 = Html(this, "label32", {12, 4, 400, 24}, "<shad>" + T(TextTitle) + "</shad>", 13);
    BuildHeader();
    BuildGrids();
    BuildBottom();
    const TTeam *user = RowAt(Teams, userClub_);
    // This concerns the coach's own squad, whichever club is being viewed, and goes away when a
    // squad row is selected.
    if (user && user->SquadSize > SquadAboveDeals) ShowMessage(T(TextSquadFull));
    // Comes after all the building, so that every widget exists when the form is scaled; the ratio
    // it returns then sizes the columns and rows.
    SizeGrids(ScaleLargeScreen(this));
    FillClubTree();
    FillClubScreen();
}

// Creates the header widgets empty or with fixed captions. ShowHeader fills them for each club
// viewed, so nothing about a particular club may be set here.
void TForm14::BuildHeader() {
    escudo = AddLabel(this, "escudo", {222, 32, 70, 70}, {});
    escudo->setAlignment(Qt::AlignCenter);
    Image7 = AddLabel(this, "Image7", {300, 34, 24, 16}, {});
    Label4 = AddLabel(this, "Label4", {330, 30, 300, 24}, {}, {TitleYellow(), 13, true});
    label3 = Html(this, "label3", {300, 56, 300, 18}, {});
    label3->setCursor(Qt::PointingHandCursor);
    // The coach is looked up at the time of the click, because viewedClub_ may have changed since
    // the link was made. A club without a coach row opens nothing.
    connect(label3, &HtmlLabel::clicked, this, [this] {
        const TTeam *club = RowAt(Teams, viewedClub_);
        if (club && RowAt(Coaches, club->Coach)) OpenScreen({.Screen = ScreenId::CoachRankings, .Coach = club->Coach}, this);
    });
    label5 = AddLabel(this, "label5", {300, 76, 330, 18}, {});
    AddLabel(this, "TntLabel2", {606, 30, 90, 16}, T(TextBoard), {Qt::white, 7, true, Qt::AlignCenter});
    AddLabel(this, "TntLabel3", {700, 30, 90, 16}, T(TextFans), {Qt::white, 7, true, Qt::AlignCenter});
    const auto gauge = [this](const char *name, int x) {
        auto *bar = new CylinderGauge(this);
        bar->setObjectName(name);
        bar->setGeometry(x, 48, 80, 16);
        bar->SetOrientation(Qt::Horizontal);
        bar->SetShowText(false);
        return bar;
    };
    gp1 = gauge("gp1", 611);
    gp2 = gauge("gp2", 705);
    // Makes an underlined label that runs the given action on a click. The actions test
    // leagueLinks_ when clicked, so the same labels serve home and foreign clubs without being
    // reconnected; transfers alone have no such test.
    const auto link = [this](const char *name, int x, int text, std::function<void()> open) {
        HtmlLabel *label = Html(this, name, {x, 104, 135, 18}, "<u>" + T(text) + "</u>");
        connect(label, &HtmlLabel::clicked, this, std::move(open));
        return label;
    };
    label11 = link("label11", 222, TextRecord, [this] { if (leagueLinks_) OpenLink(ScreenId::ClubRecord); });
    label12 = link("label12", 362, TextFixtures, [this] { if (leagueLinks_) OpenLink(ScreenId::FixtureList); });
    label26 = link("label26", 502, TextTransfers, [this] { OpenLink(ScreenId::TransferLog, TransferLogOfClub); });
    label28 = link("label28", 642, TextTrophies, [this] { if (leagueLinks_) OpenLink(ScreenId::TrophyRoom); });
}

// Builds the club tree, the squad grid and the player panel beneath it. Widths and row heights are
// left to SizeGrids, since they depend on the ratio found later.
void TForm14::BuildGrids() {
    NextGrid1 = new NxGrid(this);
    NextGrid1->setObjectName("NextGrid1");
    NextGrid1->setGeometry(8, 32, 206, 490);
    NextGrid1->AddColumn("treetree", GridColumnKind::Tree);
    NextGrid1->AddColumn("treeid", GridColumnKind::Number);
    // Hidden, but TreeRowSelected reads the club to show from it.
    NextGrid1->SetColumnVisible("treeid", false);
    NextGrid1->SetHeaderVisible(false);
    connect(NextGrid1, &NxGrid::rowSelected, this, &TForm14::TreeRowSelected);

    joglist = new NxGrid(this);
    joglist->setObjectName("joglist");
    joglist->setGeometry(222, 126, 570, 250);
    for (const SquadColumn &c : SquadColumns)
        joglist->AddColumn(c.name, c.kind, c.header ? T(c.header) : QString());
    joglist->setFont(GameFont(8));
    // Hidden as well; SelectedPlayer and SquadRowSelected take the player's id from this column.
    joglist->SetColumnVisible("id", false);
    joglist->SetPictures("status", &StatusMarks());
    joglist->SetPictures("paisjog", &CountryFlags());
    joglist->SetPictures("avenda", &DealMarks());
    joglist->SetPictures("nxemp", &DealMarks());
    joglist->SetRowColours(Qt::white, OddRows);
    connect(joglist, &NxGrid::rowSelected, this, &TForm14::SquadRowSelected);
    connect(joglist, &NxGrid::rowDoubleClicked, this, &TForm14::OpenPlayerHistory);

    Image1 = AddLabel(this, "Image1", {230, 386, 24, 16}, {});
    labinfo = Html(this, "labinfo", {260, 384, 380, 140}, {});
    labinfo->SetShadow(Qt::black, 1);
    labinfo->SetPictures(&EventIcons());
    XiButton2 = AddButton(this, "XiButton2", {650, 414, 140, 24}, T(TextHistory));
    XiButton2->hide();
    connect(XiButton2, &GradientButton::clicked, this, &TForm14::OpenPlayerHistory);
    // The two arrows share one place and SetPanelMode shows one at a time. The panel starts as the
    // card, so the arrow back to it begins hidden.
    Image13 = AddButton(this, "Image13", {650, 384, 30, 24}, QString::fromUtf8("\u00BB"));
    Image4 = AddButton(this, "Image4", {650, 384, 30, 24}, QString::fromUtf8("\u00AB"));
    Image4->hide();
    connect(Image13, &GradientButton::clicked, this, [this] { SetPanelMode(false); });
    connect(Image4, &GradientButton::clicked, this, [this] { SetPanelMode(true); });
}

// Redraws at once for the selected player. With no row selected the id is -1, and both modes then
// leave the text empty.
void TForm14::SetPanelMode(bool card) {
    panelCard_ = card;
    Image13->setVisible(card);
    Image4->setVisible(!card);
    ShowPlayerPanel(SelectedPlayer());
}

// The card, or the career mode: the player's heading over his career table, whose builder is
// still to come, and the way to his match history.
void TForm14::ShowPlayerPanel(int32_t player) {
    XiButton2->setVisible(!panelCard_);
    if (panelCard_) {
        ShowPlayerCard(player);
        return;
    }
    // The career mode has no flag beside its heading, so the one left by the card is cleared.
    Image1->setPixmap(QPixmap());
    labinfo->SetHtml(player > 0 ? "<SHAD>" + Q(CareerHeading(player)).toHtmlEscaped() + "</SHAD><br><br>" : QString());
}

// The grids' columns and rows follow the scale of the screen, which sizes only the widgets.
void TForm14::SizeGrids(ScaleRatio ratio) {
    NextGrid1->SetColumnWidth("treetree", ScaleValue(TreeWidth, ratio));
    NextGrid1->SetRowHeight(ScaleValue(RowHeight, ratio));
    for (const SquadColumn &c : SquadColumns) joglist->SetColumnWidth(c.name, ScaleValue(c.width, ratio));
    joglist->SetRowHeight(ScaleValue(RowHeight, ratio));
}

void TForm14::BuildBottom() {
    AddLabel(this, "TntLabel1", {8, 530, 90, 24}, T(TextCash), {Qt::white, 9, true});
    Label22 = AddLabel(this, "Label22", {98, 530, 120, 24}, {}, {TitleYellow(), 10, true});
    Label27 = AddLabel(this, "Label27", {222, 500, 330, 24}, {}, {TitleYellow(), 9, true});
    bt4 = AddButton(this, "bt4", {222, 530, 130, 28}, T(TextLoan));
    bt1 = AddButton(this, "bt1", {362, 530, 130, 28}, T(TextBuy));
    bt2 = AddButton(this, "bt2", {502, 530, 130, 28}, T(TextBid));
    bt3 = AddButton(this, "bt3", {766, 4, 26, 22}, "X");
    bt3->SetColours(QColor(200, 70, 60), QColor(120, 20, 20));
    // A deal needs a player, so the three buttons stay disabled until SquadRowSelected judges one.
    for (GradientButton *button : {bt4, bt1, bt2}) button->setEnabled(false);
    connect(bt1, &GradientButton::clicked, this, &TForm14::bt1Click);
    connect(bt2, &GradientButton::clicked, this, &TForm14::bt2Click);
    connect(bt4, &GradientButton::clicked, this, &TForm14::bt4Click);
    connect(bt3, &GradientButton::clicked, this, &QDialog::close);
}

// Rebuilds the tree in the grid from the flat list that the free function of the same name
// returns; the leading :: is what keeps the call from being this method calling itself.
void TForm14::FillClubTree() {
    // Signals are held back so that a selection change during the rebuild cannot reach
    // TreeRowSelected and refill the screen for another club.
    NextGrid1->blockSignals(true);
    NextGrid1->ClearRows();
    // Maps a position in the list to its grid row. An entry with Parent 2 hangs under gridRows[2],
    // so a parent must come earlier in the list than its children; a negative Parent makes a top
    // row.
    std::vector<int> gridRows;
    for (const ClubTreeRow &row : ::FillClubTree()) {
        const int parent = row.Parent >= 0 ? gridRows[static_cast<std::size_t>(row.Parent)] : -1;
        const int r = NextGrid1->AddRow(parent);
        gridRows.push_back(r);
        NextGrid1->SetCell("treetree", r, Q(row.Text));
        // A negative club marks a row that opens no club; TreeRowSelected ignores it.
        NextGrid1->SetNumber("treeid", r, row.Club);
    }
    NextGrid1->blockSignals(false);
}

// Redraws everything that depends on viewedClub_ or on a finished deal, reading the tables afresh.
// It leaves the deal buttons and the player panel as they were, so a caller that has made them out
// of date must reset them itself.
void TForm14::FillClubScreen() {
    ShowHeader();
    // Without this, clearing the rows and marking the first one could run SquadRowSelected, which
    // would open the card and buttons for a player nobody picked.
    joglist->blockSignals(true);
    joglist->ClearRows();
    const TTeam *club = RowAt(Teams, viewedClub_);
    // The hints are left out where the language's script would not fit them.
    const auto hint = [this](const char *column, int r, const QString &text) {
        if (!WideScriptLanguage) joglist->SetHint(column, r, text);
    };
    for (const SquadRowView &row : ::FillClubScreen(viewedClub_)) {
        const int r = joglist->AddRow();
        joglist->SetNumber("id", r, row.Player);
        joglist->SetNumber("status", r, row.Status);
        joglist->SetCell("posicaojog", r, Q(row.Position));
        joglist->SetNumber("paisjog", r, row.Nationality);
        hint("paisjog", r, CountryNameString(row.Nationality));
        joglist->SetCell("nomejog", r, Q(row.Name));
        if (row.OnLoanHere) joglist->SetCellTextColour("nomejog", r, LoanGreen);
        joglist->SetNumber("forca", r, row.Strength);
        joglist->SetCell("energia", r, Q(row.Energy));
        joglist->SetCell("nxlado", r, Q(row.Side));
        joglist->SetCell("passe", r, Q(row.Value));
        hint("passe", r, Q(row.ValueHint));
        joglist->SetCell("salario", r, Q(row.Salary));
        joglist->SetNumber("idade", r, row.Age);
        joglist->SetNumber("gols", r, row.Goals);
        joglist->SetCell("habilidadejog", r, Q(row.Traits));
        hint("habilidadejog", r, Q(row.TraitsHint));
        // 0 picks the sale mark and 1 a key without a picture, as set up in DealMarks.
        joglist->SetNumber("avenda", r, row.ForSale ? 0 : 1);
        if (row.ForSale) hint("avenda", r, T(TextForSale));
        // Uses 2 for the loan mark, not 0, because both columns draw from the same list.
        joglist->SetNumber("nxemp", r, row.OfferedForLoan ? 2 : 1);
        if (row.OfferedForLoan) hint("nxemp", r, T(TextOfferedForLoan));
    }
    // The first row is marked as the selected one, as when the screen opens; the card and the
    // buttons wait for the coach's own choice.
    if (club && joglist->RowCount() > 0) joglist->SelectRow(0);
    joglist->blockSignals(false);
    // Cash is shown again because a deal may just have changed it.
    ShowCash();
}

void TForm14::ShowHeader() {
    const ClubHeaderView header = DescribeClubHeader(viewedClub_);
    const QColor bar = ToQColor(header.BarColour);
    // Both gauges take the same colour, so the bars follow the club in view.
    for (CylinderGauge *gauge : {gp1, gp2}) gauge->SetColour(bar);
    gp1->SetValue(header.Board);
    gp2->SetValue(header.Fans);
    // Kept in the member because the link actions read it when they are clicked.
    leagueLinks_ = header.LeagueLinks;
    // A foreign club has no record, fixtures or trophies here: those links show as plain text.
    const std::pair<HtmlLabel *, int> leagueLinks[] = {{label11, TextRecord}, {label12, TextFixtures}, {label28, TextTrophies}};
    for (const auto &[link, text] : leagueLinks) {
        link->setCursor(leagueLinks_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        link->SetHtml(leagueLinks_ ? "<u>" + T(text) + "</u>" : T(text));
    }
    label26->setCursor(Qt::PointingHandCursor);
    Label4->setText(Q(header.Name));
    // This label reads markup, so the coach's name is escaped.
    label3->SetHtml("<u>" + Q(header.Coach).toHtmlEscaped() + "</u>");
    label5->setText(Q(header.DivisionLine));
    const QPixmap crest = TeamCrest(viewedClub_);
    // The crest is fitted inside 70 by 70 with its proportions kept: one of 140 by 100 becomes 70
    // by 50. A missing crest clears the picture of the club shown before.
    escudo->setPixmap(crest.isNull() ? QPixmap() : crest.scaled(70, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image7->setPixmap(CountryFlags().Picture(header.Country));
    Image7->setToolTip(CountryNameString(header.Country));
}

void TForm14::ShowPlayerCard(int32_t player) {
    // Ids below 1 and ids without a row empty the panel, and the card is then not asked for.
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    Image1->setPixmap(p ? CountryFlags().Picture(p->Nationality) : QPixmap());
    labinfo->SetHtml(p ? CardHtml(::ShowPlayerCard(player)) : QString());
}

void TForm14::TreeRowSelected(int row) {
    const double club = NextGrid1->CellNumber("treeid", row);
    // Written as a negated comparison so that a NaN is turned away along with negative numbers;
    // club 0 passes.
    if (!(club >= 0)) return;
    viewedClub_ = static_cast<int32_t>(club);
    FillClubScreen();
    // These were opened for a player of the club just left, and no player of the new one has been
    // chosen.
    bt1->setEnabled(false);
    bt2->setEnabled(false);
}

// Returns -1 when no row is selected, so callers test for an id above 0. After a refill this is
// the first player of the list and no longer the one clicked.
int32_t TForm14::SelectedPlayer() const {
    const int row = joglist->SelectedRow();
    return row >= 0 ? joglist->CellInt("id", row) : -1;
}

void TForm14::SquadRowSelected(int row) {
    // The grid may report no row, or one beyond the current list; neither has an id to read.
    if (row < 0 || row >= joglist->RowCount()) return;
    const int32_t player = joglist->CellInt("id", row);
    ShowPlayerPanel(player);
    // The rules are asked for userClub_, the club that would make the deal, and not for the club
    // in view.
    const ClubScreenButtons on = ClubScreenButtonsFor(player, userClub_);
    bt1->setEnabled(on.Buy);
    bt2->setEnabled(on.Bid);
    bt4->setEnabled(on.Loan);
    // A new choice clears the message of the last deal or of the opening.
    Label27->hide();
}

// Shows the coach's own cash, also while another club is in view.
void TForm14::ShowCash() {
    const TTeam *user = RowAt(Teams, userClub_);
    Label22->setText(user ? QString::fromStdU16String(FormatNumberWide(CurrencyToUnits(user->Cash))) : QString());
}

// An empty text hides the label, so this can also take a message away.
void TForm14::ShowMessage(const QString &text) {
    Label27->setText(text);
    Label27->setVisible(!text.isEmpty());
}

void TForm14::bt1Click() {
    const DealResult deal = BuyAtAskingPrice(SelectedPlayer(), userClub_);
    if (!deal.Result.Done) return;
    // The refill marks the first row without a signal, so the buttons below still reflect the
    // player just bought and are disabled by hand.
    FillClubScreen();
    bt1->setEnabled(false);
    bt4->setEnabled(false);
    ShowMessage(Q(DealMessage(deal)));
}

void TForm14::bt2Click() {
    const int32_t player = SelectedPlayer();
    // Asked again at the click, because a refill can move the marked row to another player while
    // this button is still open from the earlier choice.
    if (player <= 0 || !ClubScreenButtonsFor(player, userClub_).Bid) {
        bt2->setEnabled(false);
        return;
    }
    // Names the coach's club as the bidder, since the bid screen needs the buyer and not the club
    // in view.
    const ScreenOutcome outcome = OpenScreen({.Screen = ScreenId::BidForPlayer, .Team = userClub_, .Player = player}, this);
    // A cancelled or refused bid leaves the list as it is, which also keeps the coach's selected
    // row.
    if (outcome.Result == QDialog::Accepted) FillClubScreen();
    // The squad size is read after the bid screen has closed, so a player just bought is counted
    // and can close further bidding.
    const TTeam *user = RowAt(Teams, userClub_);
    if (user && user->SquadSize >= FullSquadForDeals) bt2->setEnabled(false);
    ShowCash();
}

void TForm14::bt4Click() {
    const DealResult deal = BorrowPlayer(SelectedPlayer(), userClub_);
    // A completed loan shows in the refilled list and brings no message; the text below is for a
    // refusal, where the list and buttons are left unchanged.
    if (deal.Result.Done) {
        FillClubScreen();
        bt1->setEnabled(false);
        bt4->setEnabled(false);
        return;
    }
    ShowMessage(Q(DealMessage(deal)));
}

// Reached from a double click and from the history button, and the button can be pressed with no
// player selected, hence the test.
void TForm14::OpenPlayerHistory() {
    if (SelectedPlayer() > 0) OpenScreen({.Screen = ScreenId::PlayerHistory, .Player = SelectedPlayer()}, this);
}

// Takes the club in view at the moment of the click. The transfer log is the one link that passes
// its own kind; the rest use the default.
void TForm14::OpenLink(ScreenId screen, int32_t kind) {
    OpenScreen({.Screen = screen, .Team = viewedClub_, .Kind = kind}, this);
}
