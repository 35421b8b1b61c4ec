/*
 * Lists the players named in a request and keeps the number of the one picked. The constructor
 * fills the list before it ties the selection to the button, and bt1Click reads the number back
 * from the selected row's id column into choice_ before accepting. The caller reads the result
 * through Choice once the dialog has ended.
 */
#include "match/screens/injury_dialog.h"

#include <QLabel>

#include "match/engine_access.h"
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
constexpr int TitleText = 535, PromptText = 536;

// A group outside 0 to 4 gives an empty text, so the tables are not read out of range.
QString GroupText(const std::array<std::u16string, 5> &names, int32_t group) {
    return group >= 0 && group < 5 ? QString::fromStdU16String(names[static_cast<std::size_t>(group)]) : QString();
}
}  // namespace

TForm53::TForm53(const InjuryDialogRequest &request, QWidget *parent) : GameForm(parent) {
    StyleMatchDialog(*this, 430, 320);
    // Every key is the form's: the list is chosen with the mouse, and nothing closes the dialog
    // but its button.
    SetKeyPreview(true);
    label32 = AddDialogTitle(this, "label32", {10, 8, 410, 26}, LanguageString(TitleText));
    TntLabel1 = AddHtmlLabel(this, "TntLabel1", {14, 40, 402, 36}, Shadowed(LanguageString(PromptText)), 9,
                             Qt::white, false);
    const TPlayer *injured = PlayerRecord(request.InjuredPlayer);
    // A missing player record leaves the letter empty, and the line below is still put together.
    const QString letter = injured ? GroupText(PositionLetters, injured->Position).left(1) : QString();
    Label2 = AddLabel(this, "Label2", {14, 78, 402, 20},
                      PlayerName(request.InjuredPlayer) + " - " + letter + " - " + TeamName(request.Team),
                      {TitleYellow(), 10, true});
    ListView1 = AddListGrid(this, "ListView1", {10, 104, 410, 160});
    FillList(request);
    bt1 = AddButton(this, "bt1", {155, 274, 120, 34}, "OK");
    // With nobody to choose, "OK" is the way on.
    bt1->setEnabled(request.Candidates.empty());
    // The button follows the selection: losing it (row -1) disables the button again, unless the
    // list has no rows.
    connect(ListView1, &NxGrid::rowSelected, this, [this](int row) { bt1->setEnabled(row >= 0 || ListView1->RowCount() == 0); });
    connect(bt1, &GradientButton::clicked, this, &TForm53::bt1Click);
}

void TForm53::FillList(const InjuryDialogRequest &request) {
    ListView1->AddColumn("estrela", GridColumnKind::Image);
    ListView1->AddColumn("nome", GridColumnKind::Text);
    ListView1->AddColumn("posicao", GridColumnKind::Text);
    ListView1->AddColumn("forca", GridColumnKind::Number);
    ListView1->AddColumn("energia", GridColumnKind::Text);
    ListView1->AddColumn("id", GridColumnKind::Number);
    ListView1->SetPictures("estrela", &StarPictures());
    for (auto [column, width] : {std::pair{"estrela", 20}, {"posicao", 100}, {"forca", 34}, {"energia", 44}, {"id", 44}})
        ListView1->SetColumnWidth(column, width);
    StretchListColumn(ListView1, "nome");
    for (int32_t player : request.Candidates) {
        const TPlayer *p = PlayerRecord(player);
        // A candidate without a player record gets no row and so cannot be chosen.
        if (!p) continue;
        const int row = ListView1->AddRow();
        ListView1->SetNumber("estrela", row, p->Star ? 1 : 0);
        ListView1->SetCell("nome", row, PlayerName(player));
        ListView1->SetCell("posicao", row, GroupText(PositionNames, p->Position));
        ListView1->SetNumber("forca", row, p->Strength);
        ListView1->SetCell("energia", row, EnergyText(p->Energy));
        // This is the number bt1Click returns, so the choice does not depend on the row's place in
        // the list.
        ListView1->SetNumber("id", row, player);
    }
}

// With rows in the list a selection is required, and without one the dialog stays open. An empty
// list goes straight to accept, leaving choice_ at -1.
void TForm53::bt1Click() {
    if (ListView1->RowCount() > 0) {
        const int row = ListView1->SelectedRow();
        if (row < 0) return;
        choice_ = ListView1->CellInt("id", row);
    }
    accept();
}

// Reporting each key as handled keeps Escape and Enter from ending the dialog without a choice.
bool TForm53::FormKeyDown(QKeyEvent *) { return true; }
