/*
 * Shows the record of one club: its name and crest, a grid of its competitions and a line of its
 * titles. The constructor lays out the controls and fills them once for the club it is given.
 * FillClubRecord turns each row of ClubRecordRows into a grid row and sets the season rows apart
 * by colour and bold text.
 */
#include "tables/screens/club_record_screen.h"

#include <QLabel>

#include "platform/colours.h"
#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/table_grid.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/tables.h"
#include "tables/club_record_view.h"

namespace {
constexpr int FormWidth = 640, FormHeight = 480;
// The stored form has blue first, so $C1FFFF means red FF, green FF and blue C1, a pale yellow.
const QColor SeasonRowBackground(0xFF, 0xFF, 0xC1);  // $C1FFFF as the game stores it
const QColor SeasonRowText(0x00, 0x00, 0x80);

}  // namespace

TForm55::TForm55(int club, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    label32 = AddDialogTitle(this, "label32", {8, 6, FormWidth - 40, 22}, LanguageString(538));
    XiButton2 = AddCloseButton(*this, "XiButton2", FormWidth - 6, 6);
    escudo = AddPictureBox(this, "escudo", {8, 32, 40, 40}, QPixmap());
    Label5 = AddLabel(this, "Label5", {56, 40, 400, 24}, {}, {Qt::white, 12, true});
    // The column names are used again as keys in FillClubRecord, so a rename has to be made in
    // both places. The last column has no width and only carries the season number.
    Grid = AddTableGrid(this, "Grid", {8, 80, FormWidth - 16, 330},
                        {{"NxTextColumn1", 40, 406}, {"NxTextColumn2", 150, 539}, {"NxTextColumn3", 110, 540},
                         {"NxTextColumn4", 26, 84}, {"NxTextColumn5", 26, 79}, {"NxTextColumn6", 26, 81},
                         {"NxTextColumn7", 26, 80}, {"NxTextColumn8", 30, 82}, {"NxTextColumn9", 30, 83},
                         {"NxTextColumn10", 150, 541}, {"anoid", 0, 0, GridColumnKind::Number}});
    label1 = AddLabel(this, "label1", {8, 418, 120, 20}, {}, {TitleYellow(), 9, true});
    Label2 = AddLabel(this, "Label2", {8, 438, FormWidth - 16, 36}, {}, {Qt::white, 8, true});
    Label2->setWordWrap(true);
    // A negative club leaves the form with its title, empty labels and an empty grid.
    if (club < 0) return;
    FillClubRecord(club);
    const QString titles = Q(ClubTitlesLine(club));
    // The caption appears only when there are titles to stand under it.
    label1->setText(titles.isEmpty() ? QString() : LanguageString(518));
    Label2->setText(titles);
}

// Expects a club of 0 or more, which the constructor ensures: only the upper bound is tested here,
// before the number is used as an index.
void TForm55::FillClubRecord(int club) {
    if (club >= static_cast<int>(Teams.size())) return;
    Label5->setText(Q(Cp1252ToUtf16(Teams[static_cast<std::size_t>(club)].Name.view())));
    // Without a crest path the box keeps the empty picture it was created with.
    if (const std::string crest = GetCrestPath(club); !crest.empty()) escudo->setPixmap(QPixmap(QString::fromStdString(crest)));
    // Runs parallel to values below, where defeats come before draws: a row with 5 draws puts the
    // 5 in "NxTextColumn7".
    static const char *const Numbers[] = {"NxTextColumn4", "NxTextColumn5", "NxTextColumn6",
                                          "NxTextColumn7", "NxTextColumn8", "NxTextColumn9"};
    Grid->BeginFill();
    for (const ClubRecordRow &row : ClubRecordRows(club)) {
        const int r = Grid->AddRow();
        Grid->SetCell("NxTextColumn1", r, Q(row.Year));
        Grid->SetCell("NxTextColumn2", r, Q(row.Competition));
        Grid->SetCell("NxTextColumn3", r, Q(row.Placing));
        const int values[] = {row.Games, row.Wins, row.Defeats, row.Draws, row.GoalsFor, row.GoalsAgainst};
        for (int i = 0; i < 6; ++i) Grid->SetCell(Numbers[i], r, QString::number(values[i]));
        Grid->SetCell("NxTextColumn10", r, Q(row.Coaches));
        // Other rows end here, with default colours and no season number.
        if (!row.SeasonRow) continue;
        Grid->SetNumber("anoid", r, row.Season);
        Grid->SetRowBackground(r, SeasonRowBackground);
        // Colour and weight are set cell by cell, so a new visible column must be added to this
        // list too, or it would stay plain in season rows.
        for (const char *column : {"NxTextColumn1", "NxTextColumn2", "NxTextColumn3", "NxTextColumn4", "NxTextColumn5",
                                   "NxTextColumn6", "NxTextColumn7", "NxTextColumn8", "NxTextColumn9", "NxTextColumn10"}) {
            Grid->SetCellTextColour(column, r, SeasonRowText);
            Grid->SetCellBold(column, r, true);
        }
    }
    Grid->EndFill();
}
