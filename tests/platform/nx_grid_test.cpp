#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <cmath>

#include "platform/nx_grid.h"
#include "platform/short_date.h"
#include "state/dates.h"

namespace {

// A squad-like grid: hidden id, name, strength, a contract date and a status picture.
class SquadGrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.AddColumn("id", GridColumnKind::Number);
        grid.AddColumn("nome", GridColumnKind::Text, "Name");
        grid.AddColumn("forca", GridColumnKind::Number, "Str");
        grid.AddColumn("contrato", GridColumnKind::Date, "Contract");
        grid.AddColumn("status", GridColumnKind::Image);
        grid.SetColumnVisible("id", false);
        for (auto name : {"nome", "forca", "contrato"}) grid.SetSortable(name, true);
    }

    int Add(int id, const QString &name, const QString &strength, DateValue contract) {
        int row = grid.AddRow();
        grid.SetNumber("id", row, id);
        grid.SetCell("nome", row, name);
        grid.SetCell("forca", row, strength);
        grid.SetDate("contrato", row, contract);
        return row;
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (int r = 0; r < grid.RowCount(); ++r) ids.push_back(grid.CellInt("id", r));
        return ids;
    }

    NxGrid grid;
};

}  // namespace

TEST_F(SquadGrid, CellsAreAddressedByColumnName) {
    int row = Add(7, "Tavin", "81", EncodeDate(2011, 6, 30));
    EXPECT_EQ(grid.CellText("nome", row), "Tavin");
    EXPECT_EQ(grid.CellInt("forca", row), 81);
    EXPECT_EQ(grid.CellText("contrato", row), "30/06/2011");
    EXPECT_EQ(grid.CellNumber("contrato", row), EncodeDate(2011, 6, 30));
    grid.SetCell("status", row, "12");
    EXPECT_EQ(grid.CellInt("status", row), 12);
    grid.SetHint("status", row, "Contrato expirado");
    EXPECT_EQ(grid.model()->index(row, grid.ColumnIndex("status")).data(Qt::ToolTipRole).toString(),
              "Contrato expirado");

    // A column or row the grid does not have is ignored and reads as empty.
    grid.SetCell("nosuch", row, "x");
    grid.SetCell("nome", 5, "x");
    EXPECT_EQ(grid.CellText("nosuch", row), "");
    EXPECT_EQ(grid.CellText("nome", -1), "");
    EXPECT_TRUE(std::isnan(grid.CellNumber("nome", 9)));
    EXPECT_EQ(grid.ColumnIndex("nosuch"), -1);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(SquadGrid, NumbersSortAsNumbersAndDatesAsDates) {
    Add(1, "b", "10", EncodeDate(2011, 1, 5));
    Add(2, "c", "9", EncodeDate(2010, 12, 20));
    Add(3, "a", "1 234", EncodeDate(2010, 2, 1));
    Add(4, "D", "100", EncodeDate(2012, 1, 1));

    struct Case { const char *column; Qt::SortOrder order; std::vector<int> ids; } cases[] = {
        {"forca", Qt::AscendingOrder, {2, 1, 4, 3}},       // as text it would be 10, 100, 1 234, 9
        {"forca", Qt::DescendingOrder, {3, 4, 1, 2}},
        {"contrato", Qt::AscendingOrder, {3, 2, 1, 4}},    // as text it would be by day of month
        {"nome", Qt::AscendingOrder, {3, 1, 2, 4}},        // texts ignore case
    };
    for (const Case &c : cases) {
        grid.SortByColumn(c.column, c.order);
        EXPECT_EQ(Ids(), c.ids) << c.column << " " << c.order;
    }
}

TEST_F(SquadGrid, SortIsStableAndCellColoursAndHintsStayWithTheirRow) {
    Add(1, "x", "50", 0);
    Add(2, "y", "70", 0);
    Add(3, "z", "50", 0);
    Add(4, "w", "70", 0);
    grid.SetCellTextColour("nome", 2, Qt::red);        // player 3
    grid.SetCellBackground("forca", 1, Qt::green);     // player 2
    grid.SetHint("nome", 2, "loaned");

    grid.SortByColumn("forca", Qt::DescendingOrder);
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4, 1, 3}));  // equal strengths keep their order
    EXPECT_EQ(grid.CellTextColour("nome", 3), QColor(Qt::red));
    EXPECT_EQ(grid.Hint("nome", 3), "loaned");
    EXPECT_EQ(grid.CellBackground("forca", 0), QColor(Qt::green));
    EXPECT_FALSE(grid.CellBackground("forca", 1).isValid());

    grid.SortByColumn("forca", Qt::AscendingOrder);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(SquadGrid, HeaderClicksSortOnlySortableColumnsAndFlipTheDirection) {
    Add(1, "b", "20", 0);
    Add(2, "a", "30", 0);
    Add(3, "c", "10", 0);
    QSignalSpy clicks(&grid, &NxGrid::headerClicked);
    auto click = [&](const char *column) { emit grid.horizontalHeader()->sectionClicked(grid.ColumnIndex(column)); };

    click("forca");
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1, 2}));
    click("forca");
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
    click("status");  // not sortable: the screen is told, the order stays
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks.last().at(0).toString(), "status");

    // A screen sorts by a hidden value column when its shown column is clicked.
    grid.ToggleSortByColumn("id");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    grid.ToggleSortByColumn("id");
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
}

TEST_F(SquadGrid, SelectionIsSignalledAndFollowsItsRowThroughASort) {
    Add(1, "b", "20", 0);
    Add(2, "a", "30", 0);
    Add(3, "c", "10", 0);
    QSignalSpy selected(&grid, &NxGrid::rowSelected);
    EXPECT_EQ(grid.SelectedRow(), -1);
    grid.SelectRow(1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
    grid.SortByColumn("forca", Qt::AscendingOrder);
    EXPECT_EQ(grid.CellInt("id", grid.SelectedRow()), 2);
    grid.ClearRows();
    EXPECT_EQ(grid.SelectedRow(), -1);
}

TEST(NxGridKinds, RowColoursIncrementAndTreeRows) {
    NxGrid grid;
    grid.AddColumn("n", GridColumnKind::Increment);
    grid.AddColumn("treetree", GridColumnKind::Tree);
    int country = grid.AddRow();
    int other = grid.AddRow();
    int division = grid.AddRow(country);  // goes under its parent, before the other root
    int club = grid.AddRow(division);
    grid.SetCell("treetree", club, "Club");
    EXPECT_EQ(division, 1);
    EXPECT_EQ(club, 2);
    EXPECT_EQ(grid.model()->index(other + 2, 0).data().toInt(), 4);  // the other root moved to row 3

    // Unselected rows alternate white and the light cream of the game's grids.
    auto background = [&](int row) { return grid.model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>(); };
    EXPECT_EQ(background(0), QColor(Qt::white));
    EXPECT_EQ(background(1), QColor(255, 255, 236));

    // Branches start collapsed; a click on a tree cell with children opens it.
    EXPECT_TRUE(grid.isRowHidden(division));
    EXPECT_TRUE(grid.isRowHidden(club));
    emit grid.clicked(grid.model()->index(country, 1));
    EXPECT_FALSE(grid.isRowHidden(division));
    EXPECT_TRUE(grid.isRowHidden(club));
    grid.SetExpanded(division, true);
    EXPECT_FALSE(grid.isRowHidden(club));
    grid.SetExpanded(country, false);
    EXPECT_TRUE(grid.isRowHidden(club));
    grid.RemoveRow(country);  // takes its branch along
    EXPECT_EQ(grid.RowCount(), 1);
}
