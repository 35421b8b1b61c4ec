/*
 * Lets a coach search for candidates and gather them into a squad. Search turns the filter widgets
 * into a CallUpFilter and lists the matches in gfind; AddSelected and RemoveSelected move players
 * in and out of selection_, which holds the real choice while gsel mirrors it row for row.
 * ShowCounters follows each change and decides whether OK is open. OK commits the selection if a
 * squad was possible at opening, and closes the form either way.
 */
#include "club/screens/call_up_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"
#include "platform/picture_list.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"

namespace {

// The entry for no restriction goes last, after the names, so a name's index equals its code: with
// 5 positions, 0 to 4 are positions and 5 is the open choice.
QStringList ItemsOf(const std::u16string *names, int count, const QString &any) {
    QStringList items;
    for (int k = 0; k < count; ++k) items << Q(names[k]);
    return items << any;
}

// Starts on the last item, which the callers below make the dashed entry for no restriction.
QComboBox *AddFilter(QWidget *parent, const QString &name, const QRect &geometry, const QStringList &items) {
    auto *combo = AddComboBox<QComboBox>(parent, name, geometry);
    combo->addItems(items);
    combo->setCurrentIndex(static_cast<int>(items.size()) - 1);
    return combo;
}

// Whether the search without filters could reach the smallest squad OK accepts.
bool CanFieldAny(int32_t team) {
    // Adds every unfiltered candidate to a throwaway selection and puts to it the same OkEnabled
    // question that opens the OK button, so both follow one rule.
    CallUpSelection probe;
    for (int32_t p : SearchCallUpCandidates(team, {})) probe.Add(p);
    return probe.OkEnabled();
}
}  // namespace

TForm77::TForm77(int32_t nationalTeam, QWidget *parent) : GameForm(parent), team_(nationalTeam) {
    StyleForm(*this, 780, 560, DialogGreen());
    SetStayOnTop(true);
    SetSwallowAltF4(true);
    AddLabel(this, "TntLabel1", {14, 6, 500, 24}, LanguageString(677), {TitleYellow(), 12, true});
    AddPictureBox(this, "escudo", {700, 6, 64, 64}, TeamCrest(nationalTeam));
    AddLabel(this, "Label16", {520, 30, 170, 22}, TeamName(nationalTeam), {Qt::white, 11, true, Qt::AlignRight});
    AddLabel(this, "TntLabel2", {14, 36, 90, 20}, LanguageString(129) + ":");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(104, 36, 150, 22);
    const QString any = "------------";
    // In the order of c[0] to c[5], as the captions are. Each caption starts 90 to the left of its
    // box: the first box is at 104, its caption at 14.
    const QRect places[6] = {{104, 62, 150, 22}, {354, 36, 150, 22}, {354, 62, 150, 22},
                             {104, 88, 150, 22}, {354, 88, 150, 22}, {604, 88, 150, 22}};
    const std::pair<const char *, QString> captions[6] = {
        {"TntLabel3", LanguageString(49)},       {"TntLabel4", LanguageString(394)},
        {"TntLabel5", LanguageString(50) + ":"}, {"TntLabel7", LanguageString(51)},
        {"TntLabel8", LanguageString(54)},       {"TntLabel9", LanguageString(54)}};
    for (int k = 0; k < 6; ++k)
        AddLabel(this, captions[k].first, {places[k].x() - 90, places[k].y(), 88, 22}, captions[k].second);
    // Search passes on the index of the chosen entry and never its text, so the order and number
    // of entries here must match what the candidate search expects.
    c[0] = AddFilter(this, "c1", places[0], {"1..10", "11..30", "31..50", "51..100", "----------"});
    c[1] = AddFilter(this, "c2", places[1], ItemsOf(PositionNames.data(), 5, any));
    c[2] = AddFilter(this, "c3", places[2], {"16..25", "26..36", "37>", "--------"});
    c[3] = AddFilter(this, "c4", places[3],
                     {"1 000 => 100 000", "101 000 => 500 000 ", "501 000 => 1 000 000", "1 000 000 => 3 000 000 ",
                      "3 000 000 => 5 000 000", "5 000 000 => 10 000 000", "> 10 000 000", "-------------"});
    c[4] = AddFilter(this, "c5", places[4], ItemsOf(TraitLongNames.data(), 14, any));
    c[5] = AddFilter(this, "c6", places[5], ItemsOf(TraitLongNames.data(), 14, any));
    ckestrela = new QCheckBox(LanguageString(398), this);
    ckestrela->setObjectName("ckestrela");
    ckestrela->setGeometry(514, 62, 200, 22);
    ckestrela->setStyleSheet("color: white");
    xibutton3 = AddButton(this, "xibutton3", {604, 118, 150, 30}, LanguageString(393));
    Label9 = AddLabel(this, "Label9", {14, 122, 500, 22}, {}, {TitleYellow(), 9, true});
    gfind = AddListGrid(this, "gfind", {14, 152, 430, 340});
    gsel = AddListGrid(this, "gsel", {510, 152, 256, 340});
    // Both grids are built by the same steps. The columns of the chosen list carry the suffix 2
    // and leave out club and characteristics; AddPlayerRow relies on the same naming.
    for (NxGrid *grid : {gfind, gsel}) {
        const bool found = grid == gfind;
        const QString s = found ? "" : "2";
        grid->AddColumn("nximg" + s, GridColumnKind::Image);
        grid->SetPictures("nximg" + s, &StarPictures());
        grid->AddColumn("nxid" + s, GridColumnKind::Number);
        // The hidden id ties a row back to its player; the selection handlers read it from here.
        grid->SetColumnVisible("nxid" + s, false);
        grid->AddColumn("nxposicao" + s, GridColumnKind::Text, LanguageString(128));
        grid->AddColumn("nxnome" + s, GridColumnKind::Text, LanguageString(129));
        if (found) grid->AddColumn("nxclube", GridColumnKind::Text, LanguageString(321));
        grid->AddColumn("nxforca" + s, GridColumnKind::Number, LanguageString(131));
        grid->AddColumn("nxidade" + s, GridColumnKind::Number, LanguageString(137));
        grid->AddColumn("nxlado" + s, GridColumnKind::Text, LanguageString(130));
        if (found) grid->AddColumn("nxhabilidade", GridColumnKind::Text, LanguageString(136));
        grid->SetHeaderVisible(true);
        // nxid and nxnome have no width in this list: the first is hidden and the second is
        // stretched below.
        for (auto [column, width] : {std::pair{"nximg", 20}, {"nxposicao", 24}, {"nxforca", 40}, {"nxidade", 36},
                                     {"nxlado", 24}, {"nxclube", 100}, {"nxhabilidade", 60}})
            if (found || (QString(column) != "nxclube" && QString(column) != "nxhabilidade"))
                grid->SetColumnWidth(column + s, width);
        StretchListColumn(grid, "nxnome" + s);
    }
    XiButton1 = AddButton(this, "XiButton1", {452, 260, 50, 30}, ">>");
    XiButton2 = AddButton(this, "XiButton2", {452, 300, 50, 30}, "<<");
    AddLabel(this, "label14", {14, 500, 606, 22}, LanguageString(678), {Qt::white, 9, false, Qt::AlignRight | Qt::AlignVCenter});
    Label10 = AddLabel(this, "Label10", {630, 500, 40, 22}, "0", {TitleYellow(), 10, true});
    Label15 = AddLabel(this, "Label15", {680, 500, 40, 22}, "0", {TitleYellow(), 10, true});
    bt2 = AddButton(this, "bt2", {646, 520, 120, 32}, "OK");
    XiButton1->setEnabled(false);
    XiButton2->setEnabled(false);
    // Worked out once at opening, without filters, so a narrow search that finds nobody does not
    // open the way out.
    squadPossible_ = CanFieldAny(nationalTeam);
    // A country without a squad to call up lets the coach leave (the computer's call-up then).
    bt2->setEnabled(!squadPossible_);
    connect(xibutton3, &GradientButton::clicked, this, &TForm77::Search);
    // The selection itself has the last word, so a player it would refuse leaves the button
    // disabled even though his row is selected.
    connect(gfind, &NxGrid::rowSelected, this, [this](int row) {
        XiButton1->setEnabled(row >= 0 && selection_.CanAdd(gfind->CellInt("nxid", row)));
    });
    connect(gsel, &NxGrid::rowSelected, this, [this](int row) { XiButton2->setEnabled(row >= 0); });
    connect(XiButton1, &GradientButton::clicked, this, &TForm77::AddSelected);
    connect(XiButton2, &GradientButton::clicked, this, &TForm77::RemoveSelected);
    // With no squad possible the commit is skipped and committed_ stays false. The form is
    // accepted in each case, even after a failed commit, so a caller must ask Committed() and not
    // rely on the dialog's result.
    connect(bt2, &GradientButton::clicked, this, [this] {
        committed_ = squadPossible_ && CommitCallUp(team_, selection_.Players()).Done;
        accept();
    });
}

// Writes one player into either grid; withClub must be true for gfind and false for gsel, since it
// picks the column suffix. The id indexes Players unchecked, so it has to be a valid row.
void TForm77::AddPlayerRow(NxGrid *grid, int32_t player, bool withClub) {
    const TPlayer &p = Players[static_cast<std::size_t>(player)];
    const QString s = withClub ? "" : "2";
    const int row = grid->AddRow();
    grid->SetNumber("nximg" + s, row, p.Star ? 1 : 0);
    grid->SetNumber("nxid" + s, row, player);
    grid->SetCell("nxnome" + s, row, PlayerName(player));
    // A position outside 0 to 4 is shown with the letter of group 0.
    const int group = p.Position >= 0 && p.Position <= 4 ? p.Position : 0;
    grid->SetCell("nxposicao" + s, row, Q(PositionLetters[static_cast<std::size_t>(group)]).left(1));
    grid->SetNumber("nxforca" + s, row, p.Strength);
    grid->SetNumber("nxidade" + s, row, p.Age);
    grid->SetCell("nxlado" + s, row, p.Side == 1 ? "E" : "D");
    // The columns that follow exist in the found list alone.
    if (!withClub) return;
    grid->SetCell("nxclube", row, TeamName(p.Team));
    // A code outside 0 to 13 gives an empty half, so a player with just a first characteristic
    // reads as its name followed by a slash.
    const auto trait = [](const std::array<std::u16string, 14> &names, int t) {
        return t >= 0 && t < 14 ? Q(names[static_cast<std::size_t>(t)]) : QString();
    };
    grid->SetCell("nxhabilidade", row,
                  trait(TraitShortNames, p.Characteristic1) + "/" + trait(TraitShortNames, p.Characteristic2));
    grid->SetHint("nxhabilidade", row,
                  trait(TraitLongNames, p.Characteristic1) + "/" + trait(TraitLongNames, p.Characteristic2));
}

// Replaces the found list and leaves selection_ and gsel alone, so a squad can be put together
// over several searches.
void TForm77::Search() {
    gfind->ClearRows();
    // Clearing the rows removes the one this button would have added, so it waits for a new row to
    // be selected.
    XiButton1->setEnabled(false);
    Label9->setText("Procurando ...");
    CallUpFilter filter;
    // The typed name goes into code page 1252, the form in which the filter takes it.
    filter.Name = Utf16ToCp1252(Edit1->text().toStdU16String());
    filter.Strength = c[0]->currentIndex();
    filter.Position = c[1]->currentIndex();
    filter.Age = c[2]->currentIndex();
    filter.Value = c[3]->currentIndex();
    filter.Trait1 = c[4]->currentIndex();
    filter.Trait2 = c[5]->currentIndex();
    filter.StarsOnly = ckestrela->isChecked();
    const std::vector<int32_t> found = SearchCallUpCandidates(team_, filter);
    for (int32_t player : found) AddPlayerRow(gfind, player, true);
    Label9->setText(found.empty() ? "Nenhum jogador encontrado"
                                  : QString::number(found.size()) + " jogadores encontrados");
}

void TForm77::AddSelected() {
    const int row = gfind->SelectedRow();
    if (row < 0) return;
    const int32_t player = gfind->CellInt("nxid", row);
    // If the selection refuses the player no row is added, which keeps row n of gsel equal to
    // entry n of selection_.
    if (!selection_.Add(player)) return;
    AddPlayerRow(gsel, player, false);
    // The same row stays selected in gfind but has just been used; selecting another row asks
    // CanAdd again.
    XiButton1->setEnabled(false);
    ShowCounters();
}

// Removes by position, not by id: row 2 of gsel is taken to be entry 2 of selection_. Sorting or
// reordering that grid by itself would remove the wrong player.
void TForm77::RemoveSelected() {
    const int row = gsel->SelectedRow();
    if (row < 0 || !selection_.RemoveAt(static_cast<std::size_t>(row))) return;
    gsel->RemoveRow(row);
    // Whether a row is still selected after the removal is asked of the grid, so the button can
    // stay open for another removal.
    XiButton2->setEnabled(gsel->SelectedRow() >= 0);
    ShowCounters();
}

void TForm77::ShowCounters() {
    Label10->setText(QString::number(selection_.Goalkeepers()));
    Label15->setText(QString::number(selection_.Outfielders()));
    // Must repeat the exception made at opening, or a change to the selection would close the way
    // out for a country without a squad.
    bt2->setEnabled(selection_.OkEnabled() || !squadPossible_);
}
