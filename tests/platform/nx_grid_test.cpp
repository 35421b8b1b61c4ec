#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>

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

    // The grid as a player meets it: shown, big enough for every row and column.
    void ShowGrid() {
        grid.resize(400, 200);
        grid.show();
    }
    void ClickCell(const char *column, int row) {
        QRect cell = grid.visualRect(grid.model()->index(row, grid.ColumnIndex(column)));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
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
    ShowGrid();
    QSignalSpy clicks(&grid, &NxGrid::headerClicked);
    auto click = [&](const char *column) {
        QHeaderView *header = grid.horizontalHeader();
        int section = grid.ColumnIndex(column);
        QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };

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

// However the player picks a row (a click on any of its cells, the arrow keys) the grid reports it
// once, with the row already selected, as when a screen selects it.
TEST_F(SquadGrid, EveryWayOfPickingARowReportsItOnceSelected) {
    Add(1, "b", "20", 0);
    Add(2, "a", "30", 0);
    Add(3, "c", "10", 0);
    ShowGrid();
    std::vector<int> reported;
    std::vector<bool> selectedWhenReported;
    QObject::connect(&grid, &NxGrid::rowSelected, [&](int row) {
        reported.push_back(row);
        selectedWhenReported.push_back(grid.SelectedRow() == row);
    });
    struct Case { const char *how; std::function<void()> pick; int row; } cases[] = {
        {"click on a name", [&] { ClickCell("nome", 1); }, 1},
        {"click on a picture cell", [&] { ClickCell("status", 2); }, 2},
        {"key up", [&] { QTest::keyClick(&grid, Qt::Key_Up); }, 1},
        {"key down", [&] { QTest::keyClick(&grid, Qt::Key_Down); }, 2},
        {"click on the first row", [&] { ClickCell("contrato", 0); }, 0},
        {"SelectRow", [&] { grid.SelectRow(2); }, 2},
    };
    for (const Case &c : cases) {
        reported.clear();
        selectedWhenReported.clear();
        c.pick();
        EXPECT_EQ(reported, std::vector<int>{c.row}) << c.how;
        EXPECT_EQ(selectedWhenReported, std::vector<bool>{true}) << c.how;
        EXPECT_EQ(grid.SelectedRow(), c.row) << c.how;
    }
    // A second click on the selected row changes nothing and reports nothing.
    reported.clear();
    ClickCell("nome", 2);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SquadGrid, TheSelectionFollowsItsRowThroughASort) {
    Add(1, "b", "20", 0);
    Add(2, "a", "30", 0);
    Add(3, "c", "10", 0);
    EXPECT_EQ(grid.SelectedRow(), -1);
    grid.SelectRow(1);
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
    grid.resize(300, 200);
    grid.show();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(country, 1)).center());
    EXPECT_FALSE(grid.isRowHidden(division));
    EXPECT_TRUE(grid.isRowHidden(club));
    grid.SetExpanded(division, true);
    EXPECT_FALSE(grid.isRowHidden(club));
    grid.SetExpanded(country, false);
    EXPECT_TRUE(grid.isRowHidden(club));
    grid.RemoveRow(country);  // takes its branch along
    EXPECT_EQ(grid.RowCount(), 1);
}

namespace {
// A long list filled at once reaches the view as one reset, with every row and cell, and sorts
// and selects afterwards as a grid filled row by row.
TEST_F(SquadGrid, AFillAtOnceShowsEveryRowAtItsEnd) {
    ShowGrid();
    Add(9, "Old", "1", EncodeDate(2010, 1, 1));
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(grid.model(), &QAbstractItemModel::modelReset);
    grid.ClearRows();
    grid.BeginFill();
    for (int i = 0; i < 50; ++i) Add(i, QString("P%1").arg(i), QString::number(50 - i), EncodeDate(2010, 1, 1 + i % 28));
    grid.EndFill();
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(reset.count(), 2);  // the clearing and the fill
    ASSERT_EQ(grid.model()->rowCount(), 50);
    EXPECT_EQ(grid.model()->data(grid.model()->index(49, grid.ColumnIndex("nome"))).toString(), "P49");
    grid.SortByColumn("forca", Qt::AscendingOrder);
    EXPECT_EQ(grid.CellText("nome", 0), "P49");
    grid.SelectRow(3);
    EXPECT_EQ(grid.SelectedRow(), 3);
}
}  // namespace

// Rows inserted under a parent, a column added to a filled grid and a branch removed: every row
// keeps its own cells, with their numbers, hints and colours.
TEST(NxGridStorage, CellsStayWithTheirRowsWhenRowsAndColumnsComeAndGo) {
    NxGrid grid;
    grid.AddColumn("treetree", GridColumnKind::Tree);
    grid.AddColumn("id", GridColumnKind::Number);
    const auto add = [&](int parent, const QString &name, int id) {
        const int row = grid.AddRow(parent);
        grid.SetCell("treetree", row, name);
        grid.SetNumber("id", row, id);
        grid.SetHint("treetree", row, name + " hint");
        return row;
    };
    const int first = add(-1, "First", 1);
    add(-1, "Second", 2);
    const int child = add(first, "Child", 3);  // lands between the two roots
    grid.SetCellTextColour("id", child, Qt::red);
    add(child, "Grandchild", 4);
    grid.AddColumn("extra", GridColumnKind::Text);
    grid.SetCell("extra", 3, "x");

    const auto rows = [&] {
        std::vector<QString> shown;
        for (int r = 0; r < grid.RowCount(); ++r)
            shown.push_back(grid.CellText("treetree", r) + "/" + grid.CellText("id", r) + "/" +
                            grid.Hint("treetree", r) + "/" + grid.CellText("extra", r));
        return shown;
    };
    EXPECT_EQ(rows(), (std::vector<QString>{"First/1/First hint/", "Child/3/Child hint/",
                                            "Grandchild/4/Grandchild hint/", "Second/2/Second hint/x"}));
    EXPECT_EQ(grid.CellTextColour("id", 1), QColor(Qt::red));
    EXPECT_FALSE(grid.CellTextColour("id", 2).isValid());

    grid.RemoveRow(child);  // and the grandchild with it
    EXPECT_EQ(rows(), (std::vector<QString>{"First/1/First hint/", "Second/2/Second hint/x"}));
    EXPECT_FALSE(grid.CellTextColour("id", 1).isValid());
}

// A number set into a text column reads as its digits and sorts as that text, as if set as text.
TEST(NxGridStorage, NumbersInTextColumnsReadAndSortAsTheirDigits) {
    NxGrid grid;
    grid.AddColumn("goals", GridColumnKind::Text);
    grid.BeginFill(3);
    for (double goals : {9.0, 10.0, 2.5}) grid.SetNumber("goals", grid.AddRow(), goals);
    grid.EndFill();
    EXPECT_EQ(grid.CellText("goals", 0), "9");
    EXPECT_EQ(grid.CellInt("goals", 1), 10);
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), "2.5");
    grid.SortByColumn("goals", Qt::AscendingOrder);
    EXPECT_EQ(grid.CellText("goals", 0), "10");
    EXPECT_EQ(grid.CellText("goals", 1), "2.5");
    EXPECT_EQ(grid.CellText("goals", 2), "9");
}
