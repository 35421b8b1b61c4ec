/*
 * Lets a coach set the order of his penalty takers by moving players from l1, the candidates, to
 * l2, the order. ShowTeam fills l1, MoveToOrder carries one row across, and btpClick reads l2 from
 * top to bottom and passes the orders to play_. Confirming is possible only once l1 is empty, so
 * an order covers every candidate listed. With two human coaches the same window serves the home
 * side, then the away side, before play_ runs.
 */
#include "match/screens/shootout_order_dialog.h"

#include <QLabel>

#include "match/engine_access.h"
#include "match/penalty_dialogs.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"
#include "platform/shared_pictures.h"
#include "state/language.h"

namespace {
constexpr int TitleText = 480, PlayersText = 481, OrderText = 482, AllText = 483, ConfirmText = 484;

// `wide`: the caption column holds position names rather than letters.
void AddPlayerColumns(NxGrid *grid, const char *caption, bool wide) {
    // SetPlayerCells must be given the same column name as here: "posicao" for l1, "grupo" for l2.
    grid->AddColumn(caption, GridColumnKind::Text);
    grid->AddColumn("estrela", GridColumnKind::Image);
    grid->AddColumn("nome", GridColumnKind::Text);
    grid->AddColumn("forca", GridColumnKind::Number);
    grid->AddColumn("energia", GridColumnKind::Text);
    grid->AddColumn("id", GridColumnKind::Number);
    grid->SetPictures("estrela", &StarPictures());
    for (auto [column, width] : {std::pair{caption, wide ? 92 : 24}, {"estrela", 20}, {"forca", 30}, {"energia", 42}})
        grid->SetColumnWidth(column, width);
    // The hidden id ties a row to its player; MoveToOrder and OrderShown read it back.
    grid->SetColumnVisible("id", false);
    StretchListColumn(grid, "nome");
}

// A player without a record still gets a row, with no star and zero strength and energy, so his id
// stays in the order.
void SetPlayerCells(NxGrid *grid, int row, int32_t player, const QString &caption, const char *captionColumn) {
    const TPlayer *p = PlayerRecord(player);
    grid->SetCell(captionColumn, row, caption);
    grid->SetNumber("estrela", row, p && p->Star ? 1 : 0);
    grid->SetCell("nome", row, PlayerName(player));
    grid->SetNumber("forca", row, p ? p->Strength : 0);
    grid->SetCell("energia", row, EnergyText(p ? p->Energy : 0));
    grid->SetNumber("id", row, player);
}

// Null when the team has no record; ShowTeam then lists nobody.
const TLineup *TodaysLineup(int32_t team) {
    const TTeam *t = TeamRecord(team);
    return t ? LineupRow(t->LineupIndex) : nullptr;
}
}  // namespace

TForm37::TForm37(const ShootoutRequest &request, PlayShootout play, QWidget *parent)
    : GameForm(parent), request_(request), play_(std::move(play)), bothHuman_(request.HomeHuman && request.AwayHuman) {
    StyleMatchDialog(*this, 640, 390);
    label7 = AddDialogTitle(this, "label7", {10, 8, 620, 26}, LanguageString(TitleText));
    escudo1 = AddPictureBox(this, "escudo1", {14, 38, 40, 40}, {});
    TntLabel1 = AddLabel(this, "TntLabel1", {12, 82, 290, 18}, LanguageString(PlayersText), {Qt::white, 9, true});
    TntLabel2 = AddLabel(this, "TntLabel2", {338, 82, 290, 18}, LanguageString(OrderText), {Qt::white, 9, true});
    l1 = AddListGrid(this, "l1", {10, 102, 292, 232});
    l2 = AddListGrid(this, "l2", {338, 102, 292, 232});
    AddPlayerColumns(l1, "posicao", true);
    AddPlayerColumns(l2, "grupo", false);
    XiButton2 = AddButton(this, "XiButton2", {306, 200, 28, 28}, ">>");
    bt1 = AddButton(this, "bt1", {10, 344, 150, 34}, LanguageString(AllText));
    btp = AddButton(this, "btp", {480, 344, 150, 34}, LanguageString(ConfirmText));
    connect(XiButton2, &GradientButton::clicked, this, &TForm37::XiButton2Click);
    connect(bt1, &GradientButton::clicked, this, &TForm37::bt1Click);
    connect(btp, &GradientButton::clicked, this, &TForm37::btpClick);
    // The home side comes first when its coach is human; otherwise the away side is shown at once.
    ShowTeam(bothHuman_ || request.HomeHuman ? request.HomeTeam : request.AwayTeam);
}

void TForm37::ShowTeam(int32_t team) {
    orderingTeam_ = team;
    escudo1->setPixmap(TeamCrest(team));
    // Both lists are emptied because the second pass reuses them: home players left in l2 would
    // end up in the away order.
    l1->ClearRows();
    l2->ClearRows();
    if (const TLineup *lineup = TodaysLineup(team))
        for (int32_t player : PenaltyKickerCandidates(*lineup)) {
            const int32_t code = lineup->Positions[SlotOfPlayer(*lineup, player)];
            // Codes run from 1 to PositionCodeCount inclusive; any other leaves the caption blank
            // instead of indexing outside the table.
            const QString name = code >= 1 && code <= PositionCodeCount
                                     ? QString::fromStdU16String(PositionCodeNames[static_cast<std::size_t>(code)])
                                     : QString();
            SetPlayerCells(l1, l1->AddRow(), player, name, "posicao");
        }
    // A side with nobody on the pitch has no order to make: it can be confirmed at once.
    btp->setEnabled(l1->RowCount() == 0);
}

// Rows are appended to l2, so the sequence of moves is the kicking order. The id is read first,
// since RemoveRow takes it away with the row.
void TForm37::MoveToOrder(int row) {
    const int32_t player = l1->CellInt("id", row);
    const TPlayer *p = PlayerRecord(player);
    // Unlike l1, which shows the position in the lineup, this takes the player's own Position, 0
    // to 4, and keeps one character.
    const QString letter =
        p && p->Position >= 0 && p->Position < 5 ? QString::fromStdU16String(PositionLetters[static_cast<std::size_t>(p->Position)]).left(1) : QString();
    SetPlayerCells(l2, l2->AddRow(), player, letter, "grupo");
    l1->RemoveRow(row);
    if (l1->RowCount() == 0) btp->setEnabled(true);
}

void TForm37::XiButton2Click() {
    const int row = l1->SelectedRow();
    // A negative row means nothing is selected, and the click does nothing.
    if (row >= 0) MoveToOrder(row);
}

// Players already moved by hand keep their places in front. With G, A, B, C listed and B moved
// first, the order becomes B, C, A, G.
void TForm37::bt1Click() {
    // From the last one up: the goalkeeper, first on the list, kicks last.
    while (l1->RowCount() > 0) MoveToOrder(l1->RowCount() - 1);
}

std::vector<int32_t> TForm37::OrderShown() const {
    std::vector<int32_t> order;
    for (int row = 0; row < l2->RowCount(); ++row) order.push_back(l2->CellInt("id", row));
    return order;
}

void TForm37::btpClick() {
    const KickOrder order = KickOrderOf(OrderShown());
    // The first of two human coaches only has his order stored. ShowTeam then disables the button
    // again until the away list is empty too.
    if (bothHuman_ && pass_ == 1) {
        homeOrder_ = order;
        pass_ = 2;
        ShowTeam(request_.AwayTeam);
        return;
    }
    // A computer side's order stays value-initialised; OrderOf in the shoot-out window replaces it
    // with the computer's own.
    KickOrder home{}, away{};
    if (bothHuman_) {
        home = homeOrder_;
        away = order;
    } else if (request_.HomeHuman) {
        home = order;
    } else {
        away = order;
    }
    // Disabled before play_ runs, so another click cannot start a second shoot-out if play_ lets
    // events through.
    btp->setEnabled(false);
    // The outcome is stored before accept. Without a play_ the dialog still closes and outcome_
    // keeps its earlier value.
    if (play_) outcome_ = play_(home, away);
    accept();
}
