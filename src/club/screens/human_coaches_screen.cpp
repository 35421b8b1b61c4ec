/*
 * Shows the human coaches in a grid and lets one leave or a new one join. Each change goes through
 * the commands of club/careers.h, and Fill then rebuilds the grid from HumanCoachRows, so the
 * screen keeps no list of its own. The hidden id column ties a row to its coach: Fill writes it
 * and Remove reads it back.
 */
#include "club/screens/human_coaches_screen.h"

#include "club/careers.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_box_form.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "state/codepage.h"
#include "state/language.h"

TForm50::TForm50(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 440, 300, DialogGreen());
    AddLabel(this, "TntLabel1", {16, 8, 370, 24}, LanguageString(530), {TitleYellow(), 12, true});
    XiButton2 = AddButton(this, "XiButton2", {390, 8, 34, 26}, "X");
    list1 = AddListGrid(this, "list1", {16, 40, 408, 200});
    list1->AddColumn("n", GridColumnKind::Number);
    list1->AddColumn("nome", GridColumnKind::Text);
    list1->AddColumn("clube", GridColumnKind::Text);
    list1->AddColumn("id", GridColumnKind::Number);
    list1->SetColumnWidth("n", 30);
    list1->SetColumnWidth("clube", 170);
    list1->SetColumnVisible("id", false);
    StretchListColumn(list1, "nome");
    bt1 = AddButton(this, "bt1", {16, 252, 150, 34}, LanguageString(531));
    bt2 = AddButton(this, "bt2", {180, 252, 150, 34}, LanguageString(532));
    // A negative row means nothing is selected, which leaves the remove button greyed.
    connect(list1, &NxGrid::rowSelected, this, [this](int row) { bt1->setEnabled(row >= 0); });
    connect(bt1, &GradientButton::clicked, this, &TForm50::Remove);
    connect(bt2, &GradientButton::clicked, this, &TForm50::Add);
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::reject);
    Fill();
}

void TForm50::Fill() {
    list1->ClearRows();
    for (const HumanCoachRow &coach : HumanCoachRows()) {
        const int row = list1->AddRow();
        list1->SetNumber("n", row, coach.Number);
        list1->SetCell("nome", row, QString::fromStdU16String(coach.Name));
        list1->SetCell("clube", row, QString::fromStdU16String(coach.Club));
        list1->SetNumber("id", row, coach.Coach);
    }
    // Removal waits for a fresh selection after a rebuild. Joining is asked again because the last
    // command may have taken or freed a slot.
    bt1->setEnabled(false);
    bt2->setEnabled(CanAddHumanCoach());
}

void TForm50::Remove() {
    const int row = list1->SelectedRow();
    if (row < 0) return;
    const CommandResult result = RemoveHumanCoach(list1->CellInt("id", row));
    // Text 0 means there is nothing to report; the grid is refilled either way.
    if (result.Text) ShowMessageForm(GetLanguageText(result.Text), this);
    Fill();
}

void TForm50::Add() {
    if (!CanAddHumanCoach()) return;
    const ScreenOutcome name = OpenScreen({.Screen = ScreenId::RemoveCoach}, this);
    // A cancelled or empty name adds nobody. The name comes back as UTF-8 while the command takes
    // UTF-16.
    if (name.Result == QDialog::Accepted && !name.Text.empty()) AddHumanCoach(Utf8ToUtf16(name.Text));
    Fill();
}
