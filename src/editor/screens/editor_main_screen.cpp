/*
 * Runs the editor's main window: a list of clubs or national teams, the header of the one shown,
 * and its squad. view_ keeps the tab, club, country and player slot in use. Selecting a team leads
 * to listtime or listjogselecao, which record it in view_, draw the header and call FillSquad.
 * Commands change the editor's tables, directly or through a dialog, and the widgets are then
 * redrawn from those tables. UpdateButtons follows each change of selection, while grid keys,
 * header clicks and the drag to the national tab arrive through eventFilter.
 */
#include "editor/screens/editor_main_screen.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "editor/club_commands.h"
#include "editor/editor_lists.h"
#include "editor/editor_tables.h"
#include "editor/player_commands.h"
#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/nx_grid.h"
#include "platform/screen_cursors.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/language.h"

namespace {
constexpr int FormWidth = 790, FormHeight = 580;
// Numbers under which squadPictures_ holds its pictures. The status and star columns share that
// one set, so the values must stay distinct; a cell stores the number and the grid draws the
// picture.
constexpr int NotStarterPicture = 0, StarterPicture = 1, StarPicture = 3, NoStarPicture = 4;
// The cursor a dragged player shows over the screen.
constexpr int DragCursor = 1;
const QColor ActiveTab{0, 128, 0};
const QColor InvalidClub{255, 0, 0};

QString Text(std::string_view cp1252) { return QString::fromStdU16String(Cp1252ToUtf16(cp1252)); }

QPixmap Disc(const QColor &colour) {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::darkGray);
    painter.setBrush(colour);
    painter.drawEllipse(2, 2, 10, 10);
    return picture;
}

// Ten points, 36 degrees apart around (7, 7), alternate between radius 6.5 and 2.6. The first
// angle is -90 degrees, which is upwards because y grows downwards: i = 0 gives (7, 0.5), the top
// tip, and i = 1 gives about (8.5, 4.9), the first notch.
QPixmap Star() {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        double radius = i % 2 ? 2.6 : 6.5, angle = -M_PI / 2 + i * M_PI / 5;
        QPointF at(7 + radius * std::cos(angle), 7 + radius * std::sin(angle));
        i ? path.lineTo(at) : path.moveTo(at);
    }
    path.closeSubpath();
    painter.setPen(QColor(150, 110, 0));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPath(path);
    return picture;
}

// Two equal codes give the long name once; different codes give both short names with a slash
// between them. A code outside its table yields an empty string rather than an invalid read, and
// the slash stays.
QString CharacteristicText(int32_t first, int32_t second) {
    auto name = [](const auto &table, int32_t code) {
        return code >= 0 && code < int32_t(table.size()) ? QString::fromStdU16String(table[code]) : QString();
    };
    if (first == second) return name(TraitLongNames, first);
    return name(TraitShortNames, first) + "/" + name(TraitShortNames, second);
}

// Only 1 selects the first text; any other value falls to the second. GridKey stores 1 with F8 and
// 0 with F9.
QString SideText(int32_t side) { return LanguageString(side == 1 ? 155 : 153); }

// Starts without text, since the shown team supplies it later. The hand cursor marks the label as
// clickable: eventFilter turns a click on it into EditTeam.
QLabel *HeaderLabel(QWidget *parent, const QString &name, const QRect &geometry, int size = 9, bool bold = false) {
    QLabel *label = AddLabel(parent, name, geometry, {}, {Qt::black, size, bold});
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void SetLabelColour(QLabel *label, const QColor &colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
}  // namespace

TForm3::TForm3(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetKeyPreview(true);
    // The start menu is hidden while the editor is open: it closes only by its own buttons.
    SetSwallowAltF4(true);
    // The pictures must be set before CreateControls, which copies the starter disc into the icon
    // beside the starter count.
    squadPictures_.Set(NotStarterPicture, Disc(QColor(210, 210, 210)));
    squadPictures_.Set(StarterPicture, Disc(QColor(40, 170, 40)));
    squadPictures_.Set(StarPicture, Star());
    squadPictures_.Set(NoStarPicture, QPixmap());
    CreateControls();
    // Hides the whole window the parent belongs to; Back shows it again.
    if (parentWidget()) parentWidget()->window()->hide();
    FillClubList(ListedClubs(TheEditorTables()));
    FillNationalList();
    ShowTabs();
    SelectFirstClub();
    UpdateButtons();
}

// Both lists take the same rectangle, and ShowTabs makes one of them visible. The order of the
// three calls at the end matters little to the layout but not to events: the header's filters are
// live before the squad grid exists, which eventFilter allows for.
void TForm3::CreateControls() {
    xbt1 = AddButton(this, "xbt1", {10, 10, 158, 26}, LanguageString(739));
    xbt2 = AddButton(this, "xbt2", {172, 10, 158, 26}, LanguageString(740));
    for (GradientButton *tab : {xbt1, xbt2}) tab->SetColours(QColor(250, 250, 240), QColor(200, 205, 190));
    connect(xbt1, &GradientButton::clicked, this, &TForm3::xbt1Click);
    connect(xbt2, &GradientButton::clicked, this, &TForm3::xbt2Click);

    gridtimes = new NxGrid(this);
    gridtimes->setObjectName("gridtimes");
    gridtimes->setGeometry(10, 42, 320, 420);
    // Hidden column with the club's index in the tables. Sorting moves rows, so code that needs
    // the club must read this cell and never use the row number.
    gridtimes->AddColumn("id", GridColumnKind::Number);
    gridtimes->AddColumn("clube", GridColumnKind::Text, LanguageString(739));
    gridtimes->AddColumn("paisimg", GridColumnKind::Image);
    gridtimes->AddColumn("paisnome", GridColumnKind::Text, LanguageString(744));
    gridtimes->AddColumn("nivel", GridColumnKind::Number, LanguageString(745));
    gridtimes->SetColumnVisible("id", false);
    gridtimes->SetPictures("paisimg", &CountryFlags());
    gridtimes->SetColumnWidth("clube", 140);
    gridtimes->SetColumnWidth("paisimg", 26);
    gridtimes->SetColumnWidth("paisnome", 90);
    gridtimes->SetColumnWidth("nivel", 40);
    gridtimes->SetSortable("clube", true);
    gridtimes->SetSortable("nivel", true);
    // The tab is checked as well as the row, so a selection change in the hidden list cannot
    // replace the team shown.
    connect(gridtimes, &NxGrid::rowSelected, this, [this](int row) {
        if (!view_.National && row >= 0) listtime(gridtimes->CellInt("id", row));
    });
    // These two columns are not made sortable in the grid; a click on either header runs the
    // screen's own ordering by country and level.
    connect(gridtimes, &NxGrid::headerClicked, this, [this](const QString &column) {
        if (column == "paisimg" || column == "paisnome") sortbypaisnivel();
    });
    connect(gridtimes, &NxGrid::rowDoubleClicked, this, [this] { EditTeam(); });

    gridselecoes = new NxGrid(this);
    gridselecoes->setObjectName("gridselecoes");
    gridselecoes->setGeometry(10, 42, 320, 420);
    gridselecoes->AddColumn("idsel", GridColumnKind::Number);
    gridselecoes->AddColumn("paisimg2", GridColumnKind::Image);
    gridselecoes->AddColumn("selnome", GridColumnKind::Text, LanguageString(744));
    gridselecoes->AddColumn("selnivel", GridColumnKind::Number, LanguageString(745));
    gridselecoes->SetColumnVisible("idsel", false);
    gridselecoes->SetPictures("paisimg2", &CountryFlags());
    gridselecoes->SetColumnWidth("paisimg2", 26);
    gridselecoes->SetColumnWidth("selnome", 210);
    gridselecoes->SetColumnWidth("selnivel", 50);
    gridselecoes->hide();
    connect(gridselecoes, &NxGrid::rowSelected, this, [this](int row) {
        if (view_.National && row >= 0) listjogselecao(gridselecoes->CellInt("idsel", row));
    });
    connect(gridselecoes, &NxGrid::rowDoubleClicked, this, [this] { EditTeam(); });

    CreateHeader();
    CreateSquadGrid();
    CreateButtons();
}

// The labels are children of Panel1, not of the form, because ShowHeader recolours whatever labels
// it finds under that panel. A label added here therefore takes the team's text colour too.
void TForm3::CreateHeader() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(340, 10, 440, 150);
    Panel1->setAutoFillBackground(true);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 100, 100);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    Label4 = HeaderLabel(Panel1, "Label4", {118, 6, 310, 26}, 14, true);
    Label1 = HeaderLabel(Panel1, "Label1", {118, 34, 310, 18});
    label5 = AddLabel(Panel1, "label5", {118, 58, 70, 18}, LanguageString(749), {Qt::black, 9, true});
    Label6 = HeaderLabel(Panel1, "Label6", {190, 58, 240, 18});
    label10 = AddLabel(Panel1, "label10", {118, 80, 70, 18}, LanguageString(750), {Qt::black, 9, true});
    Label11 = HeaderLabel(Panel1, "Label11", {190, 80, 240, 18});
    label7 = AddLabel(Panel1, "label7", {118, 102, 70, 18}, LanguageString(745), {Qt::black, 9, true});
    Label8 = HeaderLabel(Panel1, "Label8", {190, 102, 60, 18});
    Image2 = new QLabel(Panel1);
    Image2->setObjectName("Image2");
    Image2->setGeometry(118, 124, 24, 18);
    label9 = AddLabel(Panel1, "label9", {148, 124, 280, 18}, {}, {Qt::black, 9});
    for (QLabel *label : {Label1, Label4, Label6, Label8, Label11}) label->installEventFilter(this);
}

void TForm3::CreateSquadGrid() {
    Grid1 = new NxGrid(this);
    Grid1->setObjectName("Grid1");
    Grid1->setGeometry(340, 168, 440, 300);
    // Hidden column with the player's slot, the key the commands work with. Usable slots are above
    // 0, since 0 stands for no player selected.
    Grid1->AddColumn("idjog", GridColumnKind::Number);
    Grid1->AddColumn("status", GridColumnKind::Image);
    Grid1->AddColumn("estrela", GridColumnKind::Image);
    Grid1->AddColumn("nome", GridColumnKind::Text, LanguageString(129));
    Grid1->AddColumn("posicaojog", GridColumnKind::Text, LanguageString(763));
    Grid1->AddColumn("paisjog", GridColumnKind::Image, LanguageString(744));
    Grid1->AddColumn("idade", GridColumnKind::Number, LanguageString(748));
    Grid1->AddColumn("habilidadejog", GridColumnKind::Text, LanguageString(136));
    Grid1->AddColumn("nxlado", GridColumnKind::Text, LanguageString(130));
    Grid1->SetColumnVisible("idjog", false);
    Grid1->SetPictures("status", &squadPictures_);
    Grid1->SetPictures("estrela", &squadPictures_);
    Grid1->SetPictures("paisjog", &CountryFlags());
    const std::pair<const char *, int> widths[] = {{"status", 22}, {"estrela", 22}, {"nome", 122}, {"posicaojog", 36},
                                                   {"paisjog", 40}, {"idade", 32}, {"habilidadejog", 86}, {"nxlado", 46}};
    for (auto [column, width] : widths) Grid1->SetColumnWidth(column, width);
    // Two filters are needed because a Qt scroll area receives mouse events on its viewport but
    // key events on the widget itself.
    Grid1->viewport()->installEventFilter(this);
    Grid1->installEventFilter(this);
    connect(Grid1, &NxGrid::cellClicked, this, [this](const QString &column, int row) {
        if (column == "status") StarterClicked(row);
    });
    // Losing the selection reports a negative row, which becomes slot 0 and lets UpdateButtons
    // adjust the player commands.
    connect(Grid1, &NxGrid::rowSelected, this, [this](int row) {
        view_.Slot = row >= 0 ? Grid1->CellInt("idjog", row) : 0;
        UpdateButtons();
    });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction("Adicionar jogador", this, [this] { AddPlayerClicked(false); });
    PopupMenu1->addAction("Deletar Jogador", this, &TForm3::DeletePlayerClicked);
    PopupMenu1->addAction("Editar Jogador", this, &TForm3::EditPlayerClicked);
    PopupMenu1->addAction("Transferir jogador", this, &TForm3::MovePlayerClicked);
    Grid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so the viewport does the
    // mapping to the screen.
    connect(Grid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(Grid1->viewport()->mapToGlobal(at)); });
    label13 = AddLabel(this, "label13", {344, 472, 200, 18}, {}, {Qt::white, 9, true});
    auto *starterIcon = new QLabel(this);
    starterIcon->setGeometry(600, 474, 14, 14);
    starterIcon->setPixmap(squadPictures_.Picture(StarterPicture));
    Label14 = AddLabel(this, "Label14", {618, 472, 60, 18}, {}, {Qt::white, 9, true});
}

void TForm3::CreateButtons() {
    // Buttons differ only in name, place, text number and action. The actions are wrapped in
    // lambdas so that arguments can be fixed, as with the false that tells AddPlayerClicked the
    // call did not come from the F1 key.
    auto button = [this](const char *name, QRect geometry, int text, auto slot) {
        GradientButton *b = AddButton(this, name, geometry, LanguageString(text));
        connect(b, &GradientButton::clicked, this, slot);
        return b;
    };
    TntBitBtn1 = button("TntBitBtn1", {10, 470, 104, 30}, 741, [this] { AddTeam(); });
    TntBitBtn2 = button("TntBitBtn2", {118, 470, 104, 30}, 742, [this] { EditTeam(); });
    TntBitBtn3 = button("TntBitBtn3", {226, 470, 104, 30}, 743, [this] { DeleteClubClicked(); });
    TntBitBtn6 = button("TntBitBtn6", {340, 496, 142, 30}, 752, [this] { AddPlayerClicked(false); });
    TntBitBtn7 = button("TntBitBtn7", {489, 496, 142, 30}, 753, [this] { EditPlayerClicked(); });
    TntBitBtn8 = button("TntBitBtn8", {638, 496, 142, 30}, 754, [this] { DeletePlayerClicked(); });
    TntBitBtn5 = button("TntBitBtn5", {10, 540, 220, 30}, 746, [this] { Back(); });
    TntBitBtn4 = button("TntBitBtn4", {640, 540, 140, 30}, 747, [] { QApplication::quit(); });
}

// The lists

void TForm3::SetClubRow(int row, int32_t club) {
    const TClubHeader &header = TheEditorTables().Clubs[club].File.Header;
    gridtimes->SetNumber("id", row, club);
    gridtimes->SetCell("clube", row, Text(header.ShortName.view()));
    gridtimes->SetNumber("paisimg", row, header.Country);
    gridtimes->SetCell("paisnome", row, CountryNameString(header.Country));
    gridtimes->SetNumber("nivel", row, header.Level);
    gridtimes->SetCellTextColour("clube", row, header.Valid ? QColor(Qt::black) : InvalidClub);
}

// Rows appear in the order given. The old rows are discarded, so a caller that wants a club
// selected must select it again afterwards.
void TForm3::FillClubList(const std::vector<int32_t> &clubs) {
    gridtimes->ClearRows();
    for (int32_t club : clubs) SetClubRow(gridtimes->AddRow(), club);
}

// The country number is at once the row's key, its flag number and the index into NationalTeams.
void TForm3::FillNationalList() {
    gridselecoes->ClearRows();
    for (int32_t country : ListedNationalTeams(TheEditorTables())) {
        int row = gridselecoes->AddRow();
        gridselecoes->SetNumber("idsel", row, country);
        gridselecoes->SetNumber("paisimg2", row, country);
        gridselecoes->SetCell("selnome", row, CountryNameString(country));
        gridselecoes->SetNumber("selnivel", row, TheEditorTables().NationalTeams[country].Squad.Level);
    }
}

// Looks the club up by its index because sorting may have moved it. A club that is not listed
// changes nothing.
void TForm3::RefreshClubRow(int32_t club) {
    for (int row = 0; row < gridtimes->RowCount(); ++row)
        if (gridtimes->CellInt("id", row) == club) SetClubRow(row, club);
}

// Orders the clubs now in the grid rather than asking the tables for a fresh list, so the set of
// listed clubs stays the same.
void TForm3::sortbypaisnivel() {
    std::vector<int32_t> clubs;
    for (int row = 0; row < gridtimes->RowCount(); ++row) clubs.push_back(gridtimes->CellInt("id", row));
    // Kept in a local because refilling can raise rowSelected, whose handler calls listtime and
    // overwrites view_.Club.
    int32_t selected = view_.Club;
    FillClubList(SortClubsByCountryAndLevel(TheEditorTables(), clubs));
    for (int row = 0; row < gridtimes->RowCount(); ++row)
        if (gridtimes->CellInt("id", row) == selected) gridtimes->SelectRow(row);
}

// listtime is called directly as well, so the header and squad are drawn even if SelectRow raises
// no signal. With an empty list the club becomes -1 and FillSquad then shows that no team is
// current.
void TForm3::SelectFirstClub() {
    if (gridtimes->RowCount() > 0) {
        gridtimes->SelectRow(0);
        listtime(gridtimes->CellInt("id", 0));
    } else {
        view_.Club = -1;
        FillSquad();
    }
}

// Unlike its club counterpart, this also blanks the header and crest when the list is empty, since
// they would still show the club from the other tab.
void TForm3::SelectFirstNationalTeam() {
    if (gridselecoes->RowCount() > 0) {
        gridselecoes->SelectRow(0);
        listjogselecao(gridselecoes->CellInt("idsel", 0));
    } else {
        view_.Country = -1;
        ShowHeader({}, Qt::white, Qt::black);
        Image1->clear();
        FillSquad();
    }
}

void TForm3::ShowTabs() {
    xbt1->SetTextColour(view_.National ? QColor(Qt::black) : ActiveTab);
    xbt2->SetTextColour(view_.National ? ActiveTab : QColor(Qt::black));
    gridtimes->setVisible(!view_.National);
    gridselecoes->setVisible(view_.National);
    ShowClubControls(!view_.National);
}

// listjogselecao does not fill these five controls, so they are hidden for a national team;
// otherwise they would keep the full name, stadium, country and flag of the last club.
void TForm3::ShowClubControls(bool shown) {
    for (QWidget *control : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label11),
                             static_cast<QWidget *>(label10), static_cast<QWidget *>(label9),
                             static_cast<QWidget *>(Image2)})
        control->setVisible(shown);
}

void TForm3::xbt1Click() {
    // Read before the flag changes. Clicking the tab already open keeps the current team; only a
    // real switch jumps to the first one.
    bool wasNational = view_.National;
    view_.National = false;
    ShowTabs();
    if (wasNational) SelectFirstClub();
    UpdateButtons();
}

void TForm3::xbt2Click() {
    bool wasClubs = !view_.National;
    view_.National = true;
    ShowTabs();
    if (wasClubs) SelectFirstNationalTeam();
    UpdateButtons();
}

// The team shown

void TForm3::ShowHeader(const QString &title, const QColor &back, const QColor &text) {
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, back);
    Panel1->setPalette(palette);
    Label4->setText(title);
    for (QLabel *label : Panel1->findChildren<QLabel *>()) SetLabelColour(label, text);
}

// An index without a live club leaves the screen and view_ as they were. view_.Club has to be set
// before FillSquad, which finds its team through ShownTeam and not through a parameter.
void TForm3::listtime(int32_t club) {
    const EditorClub *shown = LiveClub(TheEditorTables(), club);
    if (!shown) return;
    view_.Club = club;
    const TClubHeader &header = shown->File.Header;
    ShowHeader(Text(header.ShortName.view()), ToQColor(header.BackColour), ToQColor(header.TextColour));
    Label1->setText(Text(header.FullName.view()));
    Label8->setText(QString::number(header.Level));
    label9->setText(CountryNameString(header.Country));
    Label6->setText(Text(header.CoachName.view()));
    Label11->setText(Text(header.Stadium.view()));
    Image2->setPixmap(CountryFlags().Picture(header.Country));
    // A crest that cannot be read leaves the box empty; the squad is listed all the same.
    QPixmap crest(QString::fromStdString(GetCrestPathFor(true, Cp1252ToUtf8(header.CrestName.view()))));
    Image1->setPixmap(crest.isNull() ? QPixmap() : crest.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FillSquad();
}

// Works like listtime for a country that is listed: the title is the country's name, and the crest
// is looked up with the flag for national teams.
void TForm3::listjogselecao(int32_t country) {
    const EditorNationalTeam *shown = ListedNationalTeam(TheEditorTables(), country);
    if (!shown) return;
    view_.Country = country;
    const TNationalSquad &squad = shown->Squad;
    ShowHeader(CountryNameString(country), ToQColor(squad.BackColour), ToQColor(squad.TextColour));
    Label6->setText(Text(squad.CoachName.view()));
    Label8->setText(QString::number(squad.Level));
    QPixmap crest(QString::fromStdString(GetCrestPathFor(false, Cp1252ToUtf8(squad.CrestName.view()))));
    Image1->setPixmap(crest.isNull() ? QPixmap() : crest.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FillSquad();
}

// Packs the tab and the matching index together, so squad commands need not ask which tab is open.
// Both indexes are remembered, but only the one for the open tab is used.
EditorTeam TForm3::ShownTeam() const {
    return view_.National ? EditorTeam{true, view_.Country} : EditorTeam{false, view_.Club};
}

// Rebuilds the squad from the tables. The slot is reset first because the old rows, and with them
// the selection, are gone; Refresh is the method that puts a selection back.
void TForm3::FillSquad() {
    Grid1->ClearRows();
    view_.Slot = 0;
    for (const SquadRow &player : SquadRows(TheEditorTables(), ShownTeam())) {
        int row = Grid1->AddRow();
        Grid1->SetNumber("idjog", row, player.Slot);
        Grid1->SetNumber("status", row, player.Starter ? StarterPicture : NotStarterPicture);
        Grid1->SetNumber("estrela", row, player.Star ? StarPicture : NoStarPicture);
        Grid1->SetCell("nome", row, Text(player.Name));
        // The position is used as an index without a check, so SquadRows must deliver one that
        // lies within PositionLetters.
        Grid1->SetCell("posicaojog", row, QString::fromStdU16String(PositionLetters[player.Position]));
        Grid1->SetNumber("paisjog", row, player.Nationality);
        Grid1->SetHint("paisjog", row, CountryNameString(player.Nationality));
        Grid1->SetNumber("idade", row, player.Age);
        Grid1->SetCell("habilidadejog", row, CharacteristicText(player.Characteristic1, player.Characteristic2));
        Grid1->SetCell("nxlado", row, SideText(player.Side));
    }
    ShowCounts();
    UpdateButtons();
}

// Players are counted by rows, but starters are counted in the tables, because a row holds only a
// picture number for them.
void TForm3::ShowCounts() {
    label13->setText(QString::number(Grid1->RowCount()) + " " + LanguageString(751));
    Label14->setText(QString::number(SquadStarterCount(TheEditorTables(), ShownTeam())));
}

// Returns 0 when no row is selected, which is why callers test for a slot above 0 before acting.
int32_t TForm3::SelectedSlot() const {
    int row = Grid1->SelectedRow();
    return row >= 0 ? Grid1->CellInt("idjog", row) : 0;
}

int TForm3::RowOfSlot(int32_t slot) const {
    for (int row = 0; row < Grid1->RowCount(); ++row)
        if (Grid1->CellInt("idjog", row) == slot) return row;
    return -1;
}

// The slot is read before the redraw, as FillSquad discards the rows, and is looked up again
// afterwards because the player may now stand in another row. If the slot has gone, no row is
// reselected here.
void TForm3::Refresh() {
    int32_t slot = SelectedSlot();
    if (view_.National) {
        listjogselecao(view_.Country);
    } else {
        RefreshClubRow(view_.Club);
        listtime(view_.Club);
    }
    int row = RowOfSlot(slot);
    if (row >= 0) Grid1->SelectRow(row);
}

// Takes the slot from the grid afresh, so callers need not bring view_.Slot up to date first. The
// rules themselves lie in EnabledButtons; this only applies its answer to the buttons and the
// menu.
void TForm3::UpdateButtons() {
    view_.Slot = SelectedSlot();
    EditorButtons enabled =
        EnabledButtons(TheEditorTables(), EditorView{view_.National, view_.Club, view_.Country, view_.Slot});
    TntBitBtn1->setEnabled(enabled.AddTeam);
    TntBitBtn2->setEnabled(enabled.EditTeam);
    TntBitBtn3->setEnabled(enabled.DeleteClub);
    TntBitBtn3->setVisible(!view_.National);
    TntBitBtn6->setEnabled(enabled.AddPlayer);
    TntBitBtn7->setEnabled(enabled.EditPlayer);
    TntBitBtn8->setEnabled(enabled.DeletePlayer);
    // Addressed by position, so the order must match the one in which CreateSquadGrid adds the
    // actions: add, delete, edit, move.
    QList<QAction *> items = PopupMenu1->actions();
    items[0]->setEnabled(enabled.AddPlayer);
    items[1]->setEnabled(enabled.DeletePlayer);
    items[2]->setEnabled(enabled.EditPlayer);
    items[3]->setEnabled(enabled.MovePlayer);
}

// Returns whether the command was carried out, so callers can chain on it. A refusal without text
// is silent but still returns false.
bool TForm3::Report(const EditorResult &result) {
    if (result.Done) return true;
    QString text = QString::fromStdU16String(result.ShownText());
    if (!text.isEmpty()) ShowMessageBox(text, MessageIcon::Error, this);
    return false;
}

// The team commands

void TForm3::AddTeam() {
    if (!view_.National) {
        ScreenOutcome added = OpenScreen({.Screen = ScreenId::EditorNewClub}, this);
        if (added.Result != QDialog::Accepted) return;
        // The new club goes to the top of the list, selected.
        int32_t club = int32_t(TheEditorTables().Clubs.size()) - 1;
        std::vector<int32_t> clubs{club};
        for (int row = 0; row < gridtimes->RowCount(); ++row) clubs.push_back(gridtimes->CellInt("id", row));
        FillClubList(clubs);
        gridtimes->SelectRow(0);
        listtime(club);
        return;
    }
    ScreenOutcome added = OpenScreen({.Screen = ScreenId::EditorNationalTeam, .Kind = 0}, this);
    if (added.Result != QDialog::Accepted) return;
    // The dialog hands back the country as decimal text. An accepted outcome must carry a number,
    // because std::stoi throws on anything else.
    int32_t country = std::stoi(added.Text);
    FillNationalList();
    for (int row = 0; row < gridselecoes->RowCount(); ++row)
        if (gridselecoes->CellInt("idsel", row) == country) gridselecoes->SelectRow(row);
    listjogselecao(country);
}

// The target is checked before the dialog opens, so nothing happens when no team is shown. The
// redraw follows whatever the dialog's result was, and after a cancel it simply shows the same
// data again.
void TForm3::EditTeam() {
    if (!view_.National) {
        if (!LiveClub(TheEditorTables(), view_.Club)) return;
        OpenScreen({.Screen = ScreenId::EditorClubHeader, .Team = view_.Club}, this);
        Refresh();
        return;
    }
    if (!ListedNationalTeam(TheEditorTables(), view_.Country)) return;
    OpenScreen({.Screen = ScreenId::EditorNationalTeam, .Team = view_.Country, .Kind = 1}, this);
    // Refresh renews a club's row in its list but not a national team's, so the level is updated
    // here.
    for (int row = 0; row < gridselecoes->RowCount(); ++row)
        if (gridselecoes->CellInt("idsel", row) == view_.Country)
            gridselecoes->SetNumber("selnivel", row, TheEditorTables().NationalTeams[view_.Country].Squad.Level);
    Refresh();
}

// A national team's crest is reached through its edit dialog, while a club's opens the picker
// directly.
void TForm3::CrestClicked() {
    if (view_.National) {
        EditTeam();
        return;
    }
    if (!LiveClub(TheEditorTables(), view_.Club)) return;
    OpenScreen({.Screen = ScreenId::EditorCrestPicker, .Team = view_.Club, .Kind = CrestForClubEdit}, this);
    Refresh();
}

// The row is fetched before anything is deleted, since the grid still lists the club at that
// point. The row is removed only after the user has agreed and DeleteClub has succeeded, so a
// refusal leaves the list intact.
void TForm3::DeleteClubClicked() {
    const EditorClub *club = LiveClub(TheEditorTables(), view_.Club);
    int row = gridtimes->SelectedRow();
    if (view_.National || !club || row < 0) return;
    if (!AskYesNo(LanguageString(756) + " " + Text(club->File.Header.ShortName.view()), this)) return;
    if (!Report(DeleteClub(TheEditorTables(), view_.Club))) return;
    gridtimes->RemoveRow(row);
    view_.Club = -1;
    SelectFirstClub();
    // For an empty list SelectFirstClub clears the squad but not the header, so the title and
    // colours are reset here.
    if (gridtimes->RowCount() == 0) ShowHeader({}, Qt::white, Qt::black);
    UpdateButtons();
}

// The player commands

void TForm3::AddPlayerClicked(bool fromKey) {
    // F1 and the menu reach this method without the button, so the button's state is checked here
    // as the common rule.
    if (!TntBitBtn6->isEnabled()) return;
    if (Grid1->RowCount() >= MaxListedPlayers) {
        ShowMessageBox(fromKey ? QString("25 players limit") : LanguageString(755), MessageIcon::Error, this);
        return;
    }
    // Kind tells the dialog how to read Team: 1 means a country, 0 a club index.
    ScreenRequest request{.Screen = ScreenId::EditorAddPlayer, .Team = ShownTeam().Index,
                          .Kind = view_.National ? 1 : 0};
    if (OpenScreen(request, this).Result == QDialog::Accepted) {
        if (!view_.National) RefreshClubRow(view_.Club);
        Refresh();
    }
}

void TForm3::EditPlayerClicked() {
    int32_t slot = SelectedSlot();
    if (slot <= 0) return;
    ScreenRequest request{.Screen = ScreenId::EditorEditPlayer, .Team = ShownTeam().Index, .Player = slot,
                          .Kind = view_.National ? 1 : 0};
    if (OpenScreen(request, this).Result == QDialog::Accepted) Refresh();
}

// Takes out the single row instead of rebuilding the squad, and only once the tables have accepted
// the deletion. The row is still the selected one then, so SelectedRow finds it. The total and the
// buttons are renewed in either case.
void TForm3::DeletePlayerClicked() {
    int32_t slot = SelectedSlot();
    if (slot > 0 && Report(DeletePlayer(TheEditorTables(), ShownTeam(), slot))) {
        Grid1->RemoveRow(Grid1->SelectedRow());
        if (!view_.National) RefreshClubRow(view_.Club);
        Label14->setText(QString::number(SquadStarterCount(TheEditorTables(), ShownTeam())));
    }
    label13->setText("Total:" + QString::number(Grid1->RowCount()) + " jogadores");
    UpdateButtons();
}

void TForm3::MovePlayerClicked() {
    int32_t slot = SelectedSlot();
    if (view_.National || slot <= 0 || !LiveClub(TheEditorTables(), view_.Club)) return;
    // The move dialog is not modal: the screen stays usable and is redrawn when the dialog closes.
    GameForm *move = CreateScreen({.Screen = ScreenId::EditorMovePlayer, .Team = view_.Club, .Player = slot}, this);
    if (!move) return;
    // Naming this screen as the context ends the connection if the screen is destroyed before the
    // dialog finishes.
    connect(move, &QDialog::finished, this, [this](int result) {
        if (result != QDialog::Accepted) return;
        // The receiving club is not known here, so every row is rewritten. The user may have
        // changed club or tab meanwhile, hence the squad is drawn from view_ as it stands now.
        for (int row = 0; row < gridtimes->RowCount(); ++row) SetClubRow(row, gridtimes->CellInt("id", row));
        if (!view_.National) listtime(view_.Club);
    });
    move->show();
}

// The redraw also follows a refusal, so the disc and the count always come from the tables.
// Refresh then selects the same player again by slot.
void TForm3::StarterClicked(int row) {
    int32_t slot = Grid1->CellInt("idjog", row);
    if (slot <= 0) return;
    EditorResult result = ToggleStarter(TheEditorTables(), ShownTeam(), slot);
    // Twelve starters are simply not taken: the click changes nothing.
    if (!result.Done && result.Fault != EditorFault::TooManyStarters) Report(result);
    Refresh();
}

// Only a player dragged from a club can be dropped. A refused drop ends without a message, unlike
// the commands that go through Report.
void TForm3::DropOnNationalTab(int32_t slot) {
    if (view_.National || slot <= 0) return;
    EditorResult result = DropIntoNationalTeam(TheEditorTables(), view_.Club, slot);
    if (!result.Done) return;
    // The national list shows the team's level and name again; the screen keeps showing the club.
    FillNationalList();
}

// Returns true when the key was used, which keeps it from the grid. Delete works for both kinds of
// team and is used up even without a selection; the function keys need a club and a selected
// player, and other keys pass on.
bool TForm3::GridKey(int key) {
    int32_t slot = SelectedSlot();
    if (key == Qt::Key_Delete) {
        DeletePlayerClicked();
        return true;
    }
    if (view_.National || slot <= 0) return false;
    EditorResult result;
    if (key == Qt::Key_F5)
        result = AgePlayer(TheEditorTables(), view_.Club, slot);
    else if (key == Qt::Key_F8)
        result = SetPlayerSide(TheEditorTables(), view_.Club, slot, 1);
    else if (key == Qt::Key_F9)
        result = SetPlayerSide(TheEditorTables(), view_.Club, slot, 0);
    else
        return false;
    if (Report(result)) Refresh();
    return true;
}

// Both keys count as handled even when there is nothing to do, for example F2 without a live club.
bool TForm3::FormKeyDown(QKeyEvent *event) {
    if (event->key() == Qt::Key_F2) {
        if (LiveClub(TheEditorTables(), view_.Club)) Report(SaveClub(TheEditorTables(), view_.Club));
        return true;
    }
    if (event->key() == Qt::Key_F1) {
        AddPlayerClicked(true);
        return true;
    }
    return false;
}

void TForm3::Back() {
    // The parent is shown before this screen closes, so one window stays visible throughout; by
    // default Qt ends the application when its last visible window closes.
    if (parentWidget()) parentWidget()->window()->show();
    SetFreeOnClose(true);
    close();
}

bool TForm3::eventFilter(QObject *watched, QEvent *event) {
    // CreateHeader installs filters before CreateSquadGrid has made the grid, so events can arrive
    // while Grid1 is still null.
    if (!Grid1) return GameForm::eventFilter(watched, event);
    // The squad's own keys work while the grid has the keyboard.
    if (watched == Grid1 && event->type() == QEvent::KeyPress && GridKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        CrestClicked();
        return true;
    }
    const bool headerText = watched == Label1 || watched == Label4 || watched == Label6 || watched == Label8 ||
                            watched == Label11;
    // Acts on the release of the left button only; other events on these labels go on to the base
    // class.
    if (headerText && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        EditTeam();
        return true;
    }
    // From here on only events of the squad's viewport remain. Those not claimed below reach the
    // base class, so the grid's normal selection and clicks go on working.
    if (watched != Grid1->viewport()) return GameForm::eventFilter(watched, event);
    // The viewport sees every kind of event; only the mouse's drive the drag.
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse) return GameForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press only records where a drag might begin and which player lies there. It is not
        // swallowed, so the grid can still select the row.
        pressed_ = mouse->button() == Qt::LeftButton;
        pressAt_ = mouse->position().toPoint();
        if (QModelIndex index = Grid1->indexAt(pressAt_); index.isValid())
            pressedSlot_ = Grid1->CellInt("idjog", index.row());
        break;
    case QEvent::MouseMove:
        // The drag starts once the pointer has moved the system's distance with a row selected.
        if (pressed_ && !dragging_ && Grid1->SelectedRow() >= 0 && !view_.National &&
            (mouse->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            Grid1->viewport()->setCursor(ScreenCursors::Cursor(DragCursor));
        }
        // While a player is dragged the pointer selects no other row.
        if (dragging_) return true;
        break;
    case QEvent::MouseButtonRelease: {
        // The point goes from the viewport to the form and from there to the tab. With the tab at
        // (172, 10) and 158 by 26 in size, a release at (200, 20) on the form is (28, 10) in the
        // tab and counts as a drop, while (100, 20) becomes (-72, 10) and does not.
        bool dropped = dragging_ &&
                       xbt2->rect().contains(xbt2->mapFrom(this, Grid1->viewport()->mapTo(this, mouse->position().toPoint())));
        if (dragging_) Grid1->viewport()->unsetCursor();
        pressed_ = dragging_ = false;
        // Uses the slot noted at the press, because the pointer is no longer over the player's
        // row.
        if (dropped) DropOnNationalTab(pressedSlot_);
        if (dropped) return true;
        break;
    }
    case QEvent::MouseButtonDblClick: {
        QModelIndex index = Grid1->indexAt(mouse->position().toPoint());
        // The status column is left out because clicks there toggle the starter. The row is
        // selected first, since EditPlayerClicked works on the selection and not on the pointer.
        if (index.isValid() && index.column() != Grid1->ColumnIndex("status")) {
            Grid1->SelectRow(index.row());
            EditPlayerClicked();
            return true;
        }
        break;
    }
    default: break;
    }
    return GameForm::eventFilter(watched, event);
}
