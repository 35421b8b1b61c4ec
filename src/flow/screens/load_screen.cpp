/*
 * Shows the saved games in a one-column grid and acts on the selected one. Selecting a row stores
 * its file name in selectedName_ and fills the preview; loading and deleting then work from that
 * stored name rather than from the grid's text. The labels are changed only once a summary has
 * come back, so a file that cannot be opened leaves the earlier preview standing. The dialog is
 * accepted only after a game has been loaded.
 */
#include "flow/screens/load_screen.h"

#include <QHeaderView>
#include <QLabel>

#include "flow/save_game.h"
#include "flow/save_list.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/nx_grid.h"

namespace {
// Key by which the grid's single column is addressed, both when filling it and when reading a name
// back.
const char *const FileColumn = "nxarquivo";

QLabel *Caption(QWidget *parent, const QString &name, int top, int text) {
    return AddLabel(parent, name, {14, top, 64, 18}, LanguageString(text), {QColor(170, 225, 150), 9, true});
}

QLabel *Value(QWidget *parent, const QString &name, int top, int width) {
    return AddLabel(parent, name, {80, top, width, 18}, {}, {Qt::white, 9});
}
}  // namespace

TForm21::TForm21(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 338, 266, DarkGreen(), SecondBackgroundTile);
    SetStayOnTop(true);
    // The controls come first because FillList writes straight into grid1.
    CreateControls();
    FillList();
}

void TForm21::CreateControls() {
    TntLabel1 = AddLabel(this, "TntLabel1", {14, 8, 310, 24}, LanguageString(2), {TitleYellow(), 12, true});
    grid1 = new NxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setGeometry(12, 36, 314, 120);
    grid1->AddColumn(FileColumn, GridColumnKind::Text, LanguageString(765));
    grid1->SetSortable(FileColumn, true);
    grid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid1->SetRowHeight(20);
    grid1->SetSelectionColours(Qt::white, QColor(20, 90, 40));
    // The row passed by the signal is ignored; ShowSaveSummary asks the grid itself, so it can
    // also be called without a signal, as after a deletion.
    connect(grid1, &NxGrid::rowSelected, this, [this](int) { ShowSaveSummary(); });
    label1 = Caption(this, "label1", 164, 348);
    label2 = Value(this, "label2", 164, 190);
    Label5 = AddLabel(this, "Label5", {272, 164, 52, 18}, {}, {TitleYellow(), 9, true, Qt::AlignRight | Qt::AlignVCenter});
    // The year label stays hidden until a valid save is previewed.
    Label5->hide();
    label3 = Caption(this, "label3", 182, 321);
    label4 = Value(this, "label4", 182, 244);
    label6 = Caption(this, "label6", 200, 349);
    label8 = Value(this, "label8", 200, 244);
    BitBtn1 = AddButton(this, "BitBtn1", {12, 226, 98, 30}, LanguageString(345));
    BitBtn3 = AddButton(this, "BitBtn3", {120, 226, 98, 30}, LanguageString(347));
    BitBtn3->SetColours(QColor(180, 70, 55), QColor(110, 25, 20));
    BitBtn2 = AddButton(this, "BitBtn2", {228, 226, 98, 30}, LanguageString(346));
    connect(BitBtn1, &GradientButton::clicked, this, &TForm21::LoadGame);
    connect(BitBtn3, &GradientButton::clicked, this, &TForm21::BitBtn3Click);
    connect(BitBtn2, &GradientButton::clicked, this, &TForm21::BitBtn2Click);
}

void TForm21::FillList() {
    // Rows are added in the order ListSavedGames returns, already sorted without regard to case.
    for (const std::string &name : ListSavedGames())
        grid1->SetCell(FileColumn, grid1->AddRow(), QString::fromStdString(name));
}

// Empties the values but not the captions; the invalid-file case clears the stage caption itself.
void TForm21::ClearPreview() {
    label2->clear();
    label4->clear();
    label8->clear();
    Label5->clear();
    Label5->hide();
}

void TForm21::ShowSaveSummary() {
    int row = grid1->SelectedRow();
    // With no row selected the last name is kept, and the preview is read again for it.
    if (row >= 0) selectedName_ = grid1->CellText(FileColumn, row).toStdString();
    if (selectedName_.empty()) return;
    std::optional<SaveSummary> summary = SummariseSavedGame(selectedName_);
    if (!summary) return;  // vanished or unreadable: the screen stays as it was
    if (!summary->valid) {
        ClearPreview();
        // The caption goes so that the message in label8 does not read as a stage of the season.
        label6->clear();
        label8->setText("invalid file");
        return;
    }
    label6->setText(LanguageString(349));  // an invalid file shown before emptied it
    label2->setText(QString::fromStdU16String(summary->coach));
    label4->setText(QString::fromStdU16String(summary->club));
    Label5->setText(QString::fromStdU16String(summary->year));
    label8->setText(QString::fromStdU16String(summary->stage));
    Label5->show();
}

void TForm21::LoadGame() {
    if (selectedName_.empty()) return;
    // The button has a cursor of its own, which would hide the form's wait cursor while the mouse
    // is over it, so both are changed and both put back.
    setCursor(Qt::WaitCursor);
    BitBtn1->setCursor(Qt::WaitCursor);
    LoadOutcome outcome = LoadSavedGame(selectedName_);
    unsetCursor();
    BitBtn1->setCursor(Qt::PointingHandCursor);
    // LoadSavedGame has already shown the message for a failure; the screen just stays open so
    // that another game can be chosen.
    if (outcome == LoadOutcome::Loaded) accept();
}

void TForm21::BitBtn3Click() {
    // The row is taken before the question and the deletion, as it is needed at the end to remove
    // the right line.
    int row = grid1->SelectedRow();
    if (row < 0 || selectedName_.empty()) return;
    if (!AskYesNo("Delete file?", this)) return;
    // A file that could not be deleted keeps its row, so the list never hides a save that is there.
    if (!DeleteSavedGame(selectedName_)) return;
    // The name is dropped before the row is removed, so nothing can load or delete the vanished
    // file through it.
    selectedName_.clear();
    ClearPreview();
    grid1->RemoveRow(row);
    // If the grid still has a selected row after the removal, its name and preview are taken over;
    // otherwise the name stays empty and the load button does nothing.
    if (grid1->SelectedRow() >= 0) ShowSaveSummary();
}

void TForm21::BitBtn2Click() {
    // Cleared before closing, so a caller that reads SelectedName after the dialog finds no
    // choice.
    selectedName_.clear();
    reject();
}
