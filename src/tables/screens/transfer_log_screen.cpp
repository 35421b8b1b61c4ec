/*
 * Shows one of three logs in a single grid, with the mode deciding columns, widths, headers and
 * caption. The constructor lists the clubs in the picker and fills the grid once; a choice in the
 * picker then sets mode_ and club_ and runs FillTransferLog again.
 */
#include "tables/screens/transfer_log_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/nx_grid.h"
#include "platform/short_date.h"
#include "platform/table_grid.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/tables.h"
#include "tables/transfer_log_view.h"

namespace {
constexpr int FormWidth = 640, FormHeight = 500;
}  // namespace

TForm58::TForm58(int mode, int club, QWidget *parent) : GameForm(parent), mode_(mode), club_(club) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    label4 = AddDialogTitle(this, "label4", {8, 6, FormWidth - 40, 22}, LanguageString(549));
    bt3 = AddCloseButton(*this, "bt3", FormWidth - 6, 6);
    label5 = AddLabel(this, "label5", {8, 36, 360, 20}, {}, {Qt::white, 10, true});
    combopais = AddComboBox<QComboBox>(this, "combopais", {FormWidth - 228, 34, 220, 22});
    combopais->addItem(LanguageString(555));
    // Clubs are added in order without gaps after the entry for the whole log, so club t always
    // sits at entry t + 1.
    for (int t = 0; t < GameState.ClubCount && t < static_cast<int>(Teams.size()); ++t)
        combopais->addItem(Q(Cp1252ToUtf16(Teams[static_cast<std::size_t>(t)].Name.view())));
    Gridview1 = AddTableGrid(this, "Gridview1", {8, 64, FormWidth - 16, FormHeight - 72},
                             {{"id", 0, 0, GridColumnKind::Number}, {"nxano", 80}, {"Nxjogador", 140}, {"nxorigem", 130, 551},
                              {"nxdestino", 130, 552}, {"nxvalor", 100}});
    connect(combopais, &QComboBox::activated, this, [this](int entry) {
        // Entry 0 means the whole log and leaves club_ at -1; entry 5 means club 4.
        mode_ = entry <= 0 ? WholeTransferLog : ClubTransferLog;
        club_ = entry - 1;
        FillTransferLog();
    });
    FillTransferLog();
}

// Brings picker, columns and rows into line with mode_ and club_. A club that the picker does not
// list selects entry 0, although the rows still follow club_.
void TForm58::FillTransferLog() {
    Gridview1->ClearRows();
    const bool hires = mode_ == CoachHireLog;
    combopais->setVisible(!hires);
    if (!hires) {
        const QSignalBlocker quiet(combopais);
        combopais->setCurrentIndex(mode_ == ClubTransferLog && club_ >= 0 && club_ + 1 < combopais->count() ? club_ + 1 : 0);
    }
    // The coach log hides the origin and value columns and gives some of their width to the two
    // text columns that remain.
    Gridview1->SetColumnWidth("Nxjogador", hires ? 160 : 140);
    Gridview1->SetColumnWidth("nxdestino", hires ? 200 : 130);
    Gridview1->SetHeader("Nxjogador", {});
    Gridview1->SetHeader("nxdestino", hires ? QString() : LanguageString(552));
    Gridview1->SetColumnVisible("nxorigem", !hires);
    Gridview1->SetColumnVisible("nxvalor", !hires);
    label5->setText(Q(TransferLogCaption(mode_, club_)));
    Gridview1->BeginFill();
    // The leading :: reaches the free function that supplies the rows; without it the name would
    // mean this method.
    for (const TransferLogRow &row : ::FillTransferLog(mode_, club_)) {
        const int r = Gridview1->AddRow();
        Gridview1->SetNumber("id", r, row.Row);
        // Coach rows carry their year as text, transfers a date that is formatted here.
        Gridview1->SetCell("nxano", r, hires ? Q(row.Year) : FormatShortDate(row.Date));
        Gridview1->SetCell("Nxjogador", r, Q(row.Name));
        Gridview1->SetCell("nxorigem", r, Q(row.From));
        Gridview1->SetCell("nxdestino", r, Q(row.To));
        Gridview1->SetCell("nxvalor", r, Q(row.Value));
    }
    Gridview1->EndFill();
}
