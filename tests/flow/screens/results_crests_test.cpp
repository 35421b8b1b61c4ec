// The results screen's grid shows each club's small crest beside its name: a picture of 18 x 18
// pixels gets a place of its own in the grid's pictures, a missing one or one of another size the
// empty picture 0, as the screen's own pictures 0 and 1 come first.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <string>

#include "flow/screens/results_screen.h"
#include "platform/nx_grid.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "state/tables.h"
#include "support/match_day_world.h"
#include "support/temp_data_root.h"

namespace {
class ResultsCrestsTest : public ScreenTest {};

void WriteMiniCrest(const TempDataRoot &root, const std::string &crest, int size) {
    std::filesystem::create_directories(root.Path() / "teams" / "miniescudos");
    QImage picture(size, size, QImage::Format_RGB888);
    picture.fill(Qt::darkBlue);
    const std::string path = (root.Path() / "teams" / "miniescudos" / ("mini_" + crest + ".bmp")).string();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
}

TEST_F(ResultsCrestsTest, FittingSmallCrestsStandBesideTheirClubs) {
    TempDataRoot root;
    StartMatchDaySeason(21);
    int day = 1;
    while (Calendar[day].Kind != 1) ++day;
    PlaySeasonDay(day);
    // The first match listed: its home club has a fitting crest, its away club one too large; a
    // club without a file shows none.
    int report = -1;
    for (std::size_t r = 0; r < MatchReports.size() && report < 0; ++r)
        if (MatchReports[r].Region == 0) report = static_cast<int>(r);
    ASSERT_GE(report, 0);
    const int home = MatchReports[static_cast<std::size_t>(report)].HomeTeam;
    const int away = MatchReports[static_cast<std::size_t>(report)].AwayTeam;
    Teams[static_cast<std::size_t>(home)].CrestName.assign("fits");
    Teams[static_cast<std::size_t>(away)].CrestName.assign("large");
    WriteMiniCrest(root, "fits", 18);
    WriteMiniCrest(root, "large", 20);

    QPointer<TForm67> form = static_cast<TForm67 *>(CreateScreen({.Screen = ScreenId::Results}, nullptr));
    ASSERT_TRUE(form);
    form->show();
    QTest::qWait(10);
    int row = -1;
    for (int r = 0; r < form->grid1->RowCount() && row < 0; ++r)
        if (form->grid1->CellInt("NxNumberColumn1", r) == report) row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(form->grid1->CellInt("NxImageColumn1", row), 2) << "the first crest after the screen's own two";
    EXPECT_EQ(form->grid1->CellInt("NxImageColumn2", row), 0) << "a crest of another size";
    for (int r = 0; r < form->grid1->RowCount(); ++r) {
        if (r == row || form->grid1->CellInt("NxNumberColumn1", r) < 0) continue;
        EXPECT_EQ(form->grid1->CellInt("NxImageColumn1", r), 0) << "row " << r;
        EXPECT_EQ(form->grid1->CellInt("NxImageColumn2", r), 0) << "row " << r;
    }
    delete form.data();
}
}  // namespace
