/*
 * Lets the coach choose a penalty taker from a grid and then plays the announcement over the
 * dialog. Confirming stores the selected player in chosen_ and starts Timer1; its tick shows the
 * kick text and starts Timer2, whose tick copies chosen_ to taker_ and accepts. The caller reads
 * ChosenTaker after that, and may call ShowOutcome on the same object, which reuses the
 * announcement label.
 */
#include "match/screens/penalty_kicker_dialog.h"

#include <QLabel>

#include "match/engine_access.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/gradient_button.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/record_display.h"
#include "state/language.h"

namespace {
constexpr int AnnouncementMs = 2000;
constexpr int TitleText = 458, PromptText = 459, ConfirmText = 460, RunUpText = 461, KickText = 462;

// Two traits joined by "/", from one of the trait name tables.
QString Traits(const std::array<std::u16string, 14> &names, const TPlayer &p) {
    // A trait outside 0 to 13 gives an empty name, but the slash stays: traits 3 and -1 give
    // names[3] followed by a bare "/".
    auto name = [&](int32_t trait) {
        return trait >= 0 && trait < static_cast<int32_t>(names.size()) ? QString::fromStdU16String(names[static_cast<std::size_t>(trait)]) : QString();
    };
    return name(p.Characteristic1) + "/" + name(p.Characteristic2);
}

// The position code of the player's square in the team's line-up of today; 0 when he has none.
int32_t CodeInLineup(int32_t team, int32_t player) {
    const TTeam *t = TeamRecord(team);
    const TLineup *lineup = t ? LineupRow(t->LineupIndex) : nullptr;
    // Slot 0 stands for "not in the line-up", so Positions[0] is not read as a player's square. A
    // missing team or line-up record ends in the same 0.
    const int slot = lineup ? SlotOfPlayer(*lineup, player) : 0;
    return slot ? lineup->Positions[slot] : 0;
}
}  // namespace

TForm34::TForm34(const PenaltyDialogRequest &request, QWidget *parent) : GameForm(parent) {
    StyleMatchDialog(*this, 430, 330);
    label32 = AddDialogTitle(this, "label32", {10, 8, 410, 26}, LanguageString(TitleText));
    escudo = AddPictureBox(this, "escudo", {14, 40, 48, 48}, TeamCrest(request.KickingTeam));
    UniHTMLabel1 = AddHtmlLabel(this, "UniHTMLabel1", {72, 44, 346, 44}, Shadowed(LanguageString(PromptText)), 9,
                                Qt::white, false);
    gridview1 = AddListGrid(this, "gridview1", {10, 94, 410, 176});
    FillGrid(request);
    bt1 = AddButton(this, "bt1", {155, 282, 120, 34}, LanguageString(ConfirmText));
    // Disabled until a row is selected, so a confirmation has a player behind it.
    bt1->setEnabled(false);
    info1 = AddHtmlLabel(this, "info1", {10, 278, 410, 44}, {}, 11, Qt::white, true);
    info1->hide();
    // Any row the coach selects can be confirmed, the first one too, so a side with one player
    // left on the pitch can still take its penalty.
    connect(gridview1, &NxGrid::rowSelected, this, [this](int row) { bt1->setEnabled(row >= 0); });
    connect(bt1, &GradientButton::clicked, this, &TForm34::bt1Click);

    Timer1 = new GameTimer(this);
    Timer1->SetSingleShot(true);
    Timer1->OnTick([this] {
        Announce(KickText);
        Timer2->Start(AnnouncementMs);
    });
    Timer2 = new GameTimer(this);
    Timer2->SetSingleShot(true);
    // The only place that sets taker_: a dialog closed during the announcement still reports -1,
    // although chosen_ is already filled.
    Timer2->OnTick([this] {
        taker_ = chosen_;
        accept();
    });
}

void TForm34::FillGrid(const PenaltyDialogRequest &request) {
    gridview1->AddColumn("id", GridColumnKind::Number);
    gridview1->AddColumn("posicaojog", GridColumnKind::Text);
    gridview1->AddColumn("nome", GridColumnKind::Text);
    gridview1->AddColumn("forca", GridColumnKind::Number);
    gridview1->AddColumn("energia", GridColumnKind::Number);
    gridview1->AddColumn("habilidades", GridColumnKind::Text);
    // The hidden column carries the player's number, which bt1Click reads back from the selected
    // row.
    gridview1->SetColumnVisible("id", false);
    for (auto [column, width] : {std::pair{"posicaojog", 96}, {"forca", 34}, {"energia", 34}, {"habilidades", 84}})
        gridview1->SetColumnWidth(column, width);
    StretchListColumn(gridview1, "nome");
    for (int32_t player : request.Candidates) {
        const TPlayer *p = PlayerRecord(player);
        // A candidate without a record gets no row, so row numbers can differ from positions in
        // Candidates.
        if (!p) continue;
        const int row = gridview1->AddRow();
        const int32_t code = CodeInLineup(request.KickingTeam, player);
        gridview1->SetNumber("id", row, player);
        // Code 0, for a player outside the line-up, leaves the position cell blank, as does a code
        // above PositionCodeCount.
        if (code >= 1 && code <= PositionCodeCount)
            gridview1->SetCell("posicaojog", row, QString::fromStdU16String(PositionCodeNames[static_cast<std::size_t>(code)]));
        gridview1->SetCell("nome", row, PlayerName(player));
        gridview1->SetNumber("forca", row, p->Strength);
        gridview1->SetNumber("energia", row, p->Energy);
        gridview1->SetCell("habilidades", row, Traits(TraitShortNames, *p));
        gridview1->SetHint("habilidades", row, Traits(TraitLongNames, *p));
    }
}

void TForm34::Announce(int32_t text) {
    // The label lies over the place of the confirm button, which bt1Click hides before the first
    // announcement.
    info1->SetHtml("<p align=\"center\"><shad><b><font color=\"#FFFFFF\">" + LanguageString(text));
    info1->show();
}

void TForm34::bt1Click() {
    const int row = gridview1->SelectedRow();
    if (row < 0) return;
    chosen_ = gridview1->CellInt("id", row);
    // Button and grid are shut off together, so the choice stays as confirmed and a second click
    // cannot start Timer1 again while the announcement runs.
    bt1->hide();
    gridview1->setEnabled(false);
    Announce(RunUpText);
    Timer1->Start(AnnouncementMs);
}

void TForm34::ShowOutcome(int32_t text) {
    Announce(text);
    ShowUntilTheGameGoesOn(*this);
}

bool TForm34::FormKeyDown(QKeyEvent *) { return true; }
