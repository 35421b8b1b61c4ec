/*
 * Lists the clubs of the editor's tables and moves one player from the club the dialog was opened
 * on into the club picked there. The constructor fills the grid once, with the club index of a row
 * in its hidden idtr column. Selecting a row turns that index into target_, which also decides
 * whether the move button is enabled. The button runs MovePlayer and then closes the dialog either
 * way, accepted when the move was done and rejected when it was refused.
 */
#include "editor/screens/move_player_dialog.h"

#include <QLabel>

#include "editor/editor_lists.h"
#include "editor/editor_tables.h"
#include "editor/player_commands.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/nx_grid.h"
#include "platform/shared_pictures.h"
#include "state/codepage.h"

namespace {
constexpr int FormWidth = 360, FormHeight = 400;
}  // namespace

TForm79::TForm79(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), fromClub_(request.Team), slot_(request.Player) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetFreeOnClose(true);
    SetPlacement(Placement::OwnerCentre);
    Label1 = AddLabel(this, "Label1", {0, 8, FormWidth, 24}, "Transferir Jogador", {TitleYellow(), 11, true, Qt::AlignCenter});
    QString name;
    // Slots count from 1, so slot 0 or one above ClubSlotCount leaves the name empty instead of
    // reading Names out of range.
    if (const EditorClub *club = LiveClub(TheEditorTables(), fromClub_); club && slot_ >= 1 && slot_ <= ClubSlotCount)
        name = QString::fromStdU16String(Cp1252ToUtf16(club->File.Squad.Names[slot_].view()));
    Label2 = AddLabel(this, "Label2", {12, 36, FormWidth - 24, 20}, name + " para o clube:", {Qt::white, 9, true});
    grid1 = new NxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setGeometry(12, 60, FormWidth - 24, 280);
    grid1->AddColumn("idtr", GridColumnKind::Number);
    grid1->AddColumn("clube", GridColumnKind::Text);
    grid1->AddColumn("paisimg", GridColumnKind::Image);
    grid1->AddColumn("paisnome", GridColumnKind::Text);
    grid1->SetColumnVisible("idtr", false);
    grid1->SetPictures("paisimg", &CountryFlags());
    grid1->SetColumnWidth("clube", 160);
    grid1->SetColumnWidth("paisimg", 26);
    grid1->SetHeaderVisible(false);
    for (int32_t club : ListedClubs(TheEditorTables())) {
        const TClubHeader &header = TheEditorTables().Clubs[club].File.Header;
        int row = grid1->AddRow();
        grid1->SetNumber("idtr", row, club);
        grid1->SetCell("clube", row, QString::fromStdU16String(Cp1252ToUtf16(header.ShortName.view())));
        grid1->SetNumber("paisimg", row, header.Country);
        grid1->SetCell("paisnome", row, CountryNameString(header.Country));
    }
    // grid1Select uses XiButton1, which is created just below, so no row may be selected before
    // that.
    connect(grid1, &NxGrid::rowSelected, this, &TForm79::grid1Select);
    XiButton1 = AddButton(this, "XiButton1", {60, 352, 110, 32}, "Transferir");
    XiButton2 = AddButton(this, "XiButton2", {190, 352, 110, 32}, "Cancelar");
    XiButton1->setEnabled(false);
    connect(XiButton1, &GradientButton::clicked, this, &TForm79::XiButton1Click);
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::reject);
}

void TForm79::grid1Select(int row) {
    // A negative row means no selection and resets target_ to -1; the test below then skips
    // CanMoveInto.
    target_ = row >= 0 ? grid1->CellInt("idtr", row) : -1;
    XiButton1->setEnabled(target_ >= 0 && CanMoveInto(TheEditorTables(), target_));
}

void TForm79::XiButton1Click() {
    EditorResult result = MovePlayer(TheEditorTables(), fromClub_, slot_, target_);
    if (!result.Done) {
        QString text = QString::fromStdU16String(result.ShownText());
        // A refusal without text closes the dialog silently.
        if (!text.isEmpty()) ShowMessageBox(text, MessageIcon::Error, this);
        reject();
        return;
    }
    accept();
}
