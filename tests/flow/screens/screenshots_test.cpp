/*
 * Opens a series of screens over prepared state, saves a picture of each as a PNG and, for some,
 * checks the size in pixels. Shoot does the showing, saving and closing; the load screen is also
 * pictured together with its delete question. Save files and game state are put in place before
 * the screen that shows them is created.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "flow/screens/about_box.h"
#include "flow/screens/load_screen.h"
#include "flow/screens/options_screen.h"
#include "flow/screens/overwrite_dialog.h"
#include "flow/screens/save_name_dialog.h"
#include "flow/screens/start_menu.h"
#include "platform/dpi_warning.h"
#include "platform/message_box_form.h"
#include "platform/nx_grid.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "support/saved_games.h"

namespace {
// The screens as a player sees them: the built-in pictures and the background tiles of the build.
class ScreenshotTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char *tile : {"img/f01.jpg", "img/f02.bmp"}) {
            std::filesystem::create_directories(root.Path() / "img");
            // copy_file throws if the target exists, so the data root must not hold these tiles
            // yet; each keeps its relative path, as in img/f01.jpg.
            std::filesystem::copy_file(std::filesystem::path(QUORVANEL_GAME_DIR) / tile, root.Path() / tile);
        }
    }
    // Shows the form, grabs it into the screenshot folder and hands back the picture.
    QImage Shoot(QWidget &form, const QString &name) {
        form.show();
        QImage shot = form.grab().toImage();
        // EXPECT, not ASSERT: GoogleTest's ASSERT macros return without a value and do not compile
        // in a function that returns a picture.
        EXPECT_TRUE(shot.save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
        form.close();
        return shot;
    }
};
}  // namespace

TEST_F(ScreenshotTest, TheFirstScreensAsThePlayerSeesThem) {
    TForm1 menu;
    QImage start = Shoot(menu, "start_menu");
    EXPECT_EQ(start.size(), QSize(561, 377));
    EXPECT_NE(start.pixelColor(280, 60), QColor(Qt::black));  // the start picture is there

    WriteLeagueAndCupSaves("Temporada 2011.s10", "Copa.s10");
    TForm21 load;
    load.show();
    // The click goes to the viewport, as visualRect gives its coordinates; index (1, 0) is the
    // second of the two saves listed.
    QTest::mouseClick(load.grid1->viewport(), Qt::LeftButton, {},
                      load.grid1->visualRect(load.grid1->model()->index(1, 0)).center());
    // The question of its delete button, where it opens over the screen.
    DialogScript script;
    script.Then([&](QDialog &box) {
        box.show();
        QImage both = load.grab().toImage();
        // grab() leaves out other windows, so the question is painted on by hand at the distance
        // between the two frames: a box at (150, 120) over a screen at (100, 50) is drawn at (50,
        // 70).
        QPainter(&both).drawImage(box.frameGeometry().topLeft() - load.frameGeometry().topLeft(), box.grab().toImage());
        EXPECT_TRUE(both.save(ScreenshotFolder() + "/delete_question.png"));
        box.close();
        return int(MessageButton::No);
    });
    QTest::mouseClick(load.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList{"Delete file?"});
    EXPECT_EQ(Shoot(load, "load_screen").size(), QSize(338, 266));

    Leagues.resize(5);
    int countries[] = {154, 97, 3, 65, 11};
    for (int i = 0; i < 5; ++i) Leagues[i].Country = countries[i];
    Leagues[0].Watched = Leagues[3].Watched = 1;
    GameState.AutoSave = 1;
    GameState.MatchSpeed = 600;
    GameState.OtherMatchSpeed = 50;
    GameState.SoundOn = GameState.BoldHomeEvents = 1;
    TForm32 options;
    Shoot(options, "options_screen");

    TForm33 message(u"O seu contrato com o clube termina no fim da temporada.");
    EXPECT_EQ(Shoot(message, "message_box").size(), QSize(431, 131));
    TForm45 about;  // no address is set: the link is greyed
    EXPECT_EQ(Shoot(about, "about_box").size(), QSize(508, 103));
    TForm40 saveName;
    Shoot(saveName, "save_name_dialog");
    TForm41 overwrite;
    Shoot(overwrite, "overwrite_dialog");
    TForm17 warning;
    Shoot(warning, "dpi_warning");
}
