// The table screens' shared parts: each crest file is read once, a grid that wants 18 x 18 pictures
// takes no other size, and a missing file is no crest; a standings row shows its cells in its colour
// and an empty row shows none.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "platform/table_screen.h"
#include "platform/temporary_data_root.h"

namespace {
TEST(SmallCrests, ReadEachFileOnceAndKeepTheSizeRule) {
    TemporaryDataRoot root;
    const QString small = root.PathOf("teams/miniescudos/mini_a.bmp"), large = root.PathOf("teams/miniescudos/mini_b.bmp");
    QImage(18, 18, QImage::Format_RGB32).save(small);
    QImage(20, 20, QImage::Format_RGB32).save(large);
    SmallCrests crests;
    const int first = crests.Index(small.toStdString(), true);
    EXPECT_GT(first, 0);
    EXPECT_EQ(crests.Index(small.toStdString(), true), first);
    EXPECT_EQ(crests.Index(large.toStdString(), true), 0);
    EXPECT_EQ(crests.Index((large + "x").toStdString()), 0);
    EXPECT_EQ(crests.Index({}), 0);
    EXPECT_TRUE(crests.Picture({}).isNull());
    SmallCrests anySize;
    EXPECT_GT(anySize.Index(large.toStdString()), 0);
    EXPECT_EQ(anySize.Pictures().Count(), 2);
}

TEST(StandingsTable, ARowShowsItsCellsInItsColourAndAnEmptyRowNone) {
    QWidget parent;
    StandingsTable table(&parent, "1", 10, 40, 4, 123);
    ASSERT_EQ(table.Rows(), 4);
    StandingsCells cells;
    cells.Place = "1";
    cells.Name = " Club";
    cells.Numbers = {7, 3, 2, 1, 0, 5, 1, 4};
    cells.Background = QColor(62, 158, 255);
    table.SetRow(1, cells);
    EXPECT_EQ(table.Name(1)->text(), " Club");
    EXPECT_EQ(table.Number(1, 8)->text(), "4");
    EXPECT_EQ(table.Number(1, 3)->palette().color(QPalette::Window), cells.Background);
    table.SetRow(5, cells);  // past the table: nothing
    table.ClearRow(1);
    EXPECT_EQ(table.Place(1)->text(), "--");
    EXPECT_TRUE(table.Number(1, 8)->text().isEmpty());
    EXPECT_EQ(table.Name(1)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(parent.findChild<QLabel *>("labresult12_1"), table.Number(1, 2));
}
}  // namespace
