// The main window's squad grid: one row per player of the current club in the core's order, with
// its texts, hints, pictures and colours; the header clicks that the window sorts itself.
#include "club/screens/main_window.h"
#include "club/squad_grid.h"
#include "platform/colours.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "state/tables.h"

namespace {
QString Text(const std::u16string &text) { return QString::fromStdU16String(text); }

// NoColour leaves the grid's own colour (an invalid QColor).
QColor ColourOf(Colour colour) { return colour == NoColour ? QColor() : ToQColor(colour); }

void FillRow(NxGrid &grid, int r, const SquadGridRow &row) {
    grid.SetNumber("id", r, row.Player);
    grid.SetNumber("status", r, row.ShirtPicture);
    grid.SetCell("posicaojog", r, Text(row.Position));
    grid.SetHint("posicaojog", r, Text(row.PositionHint));
    grid.SetNumber("condicao", r, row.Availability);
    grid.SetCell("nome", r, Text(row.Name));
    grid.SetCell("funcaojog", r, Text(row.Side));
    grid.SetNumber("forca", r, row.Strength);
    grid.SetNumber("energia", r, row.Energy);
    // The number pattern pads short salaries with blanks in front: the narrow column shows digits only.
    grid.SetCell("salario", r, Text(row.Salary).trimmed());
    grid.SetHint("salario", r, Text(row.SalaryHint));
    grid.SetNumber("salariot", r, static_cast<double>(row.SalaryUnits));
    grid.SetCell("passe", r, Text(row.Price));
    grid.SetHint("passe", r, Text(row.PriceHint));
    grid.SetNumber("passet", r, static_cast<double>(row.PriceUnits));
    grid.SetCell("gols", r, QString::number(row.Goals));
    grid.SetCell("habilidades", r, Text(row.Traits));
    grid.SetHint("habilidades", r, Text(row.TraitsHint));
    grid.SetCell("idade", r, QString::number(row.Age));
    grid.SetNumber("moral", r, row.MoralePicture);
    grid.SetNumber("nxstatus", r, row.Status);
    // Age and salary colours give way to the selection; name and price colours hold there too.
    grid.SetCellTextColour("idade", r, ColourOf(row.AgeColour));
    grid.SetCellTextColour("salario", r, ColourOf(row.SalaryColour));
    grid.SetCellTextColour("nome", r, ColourOf(row.NameColour), true);
    grid.SetCellTextColour("passe", r, ColourOf(row.PriceColour), true);
    // Rows coloured by position keep their colour through a sort; otherwise the grid alternates.
    if (GameState.ColourByPosition) grid.SetRowBackground(r, ColourOf(row.Background));
}
}  // namespace

void TForm13::FillSquadGrid() {
    gridview1->ClearRows();
    const std::vector<SquadGridRow> rows = ::FillSquadGrid(GameState.CurrentClub);
    for (const SquadGridRow &row : rows) FillRow(*gridview1, gridview1->AddRow(), row);
    lb_total->SetHtml(Text(SquadTotalText(static_cast<int32_t>(rows.size()))));
    if (!rows.empty()) gridview1->SelectRow(0);
}

// A row shown again from the player's record (after a command that changed him alone).
void TForm13::PaintSquadRow(int row) {
    const int32_t player = gridview1->CellInt("id", row);
    if (row < 0 || row >= gridview1->RowCount() || player <= 0) return;
    FillRow(*gridview1, row, BuildSquadGridRow(player, row));
}

int32_t TForm13::SelectedPlayer() const {
    const int row = gridview1->SelectedRow();
    return row < 0 ? -1 : gridview1->CellInt("id", row);
}

void TForm13::gridview1HeaderClick(const QString &column) {
    if (column == "posicaojog") FillSquadGrid();
    else if (column == "salario") gridview1->ToggleSortByColumn("salariot");
    else if (column == "passe") gridview1->ToggleSortByColumn("passet");
}
