/*
 * Runs the picture, cursor and form code against small one-colour images written under a temporary
 * data root, and once against the pictures built into the program. Installed cursors and picture
 * resources are shared by the whole process, so each test sets up what it needs and the guard
 * object puts the resources back for later tests. The form tests drive a GameForm directly, by
 * grabbing its painting or sending it key events, so no user input is needed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include "platform/background_tile.h"
#include "platform/game_form.h"
#include "platform/picture_list.h"
#include "platform/screen_cursors.h"
#include "platform/temporary_data_root.h"

namespace {
// The folders on the way are made by PathOf. The format is passed explicitly, so it decides the
// encoding whatever the file is called.
void WritePicture(const TemporaryDataRoot &root, const QString &relative, QSize size, QColor colour,
                  const char *format = "PNG") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(root.PathOf(relative), format);
}

// Takes the pictures built into the program away for the life of a test, so that only the
// data root's pictures count.
class WithoutBuiltInPictures {
public:
    WithoutBuiltInPictures() { ReleasePictureResources(); }
    ~WithoutBuiltInPictures() { InitPictureResources(); }
};
}  // namespace

TEST(Pictures, NamedPicturesComeFromTheDataRootAndNeverLeaveIt) {
    // Declared before the data root, so it is destroyed last: the built-in pictures come back only
    // after the root has been restored.
    WithoutBuiltInPictures builtIn;
    TemporaryDataRoot root;
    WritePicture(root, "img/testshirt1.png", {30, 40}, Qt::red);
    WritePicture(root, "secret.png", {5, 5}, Qt::blue);
    EXPECT_EQ(ResourcePicture("testshirt1").size(), QSize(30, 40));
    EXPECT_TRUE(ResourcePicture("testshirt9").isNull());
    // secret.png does exist one level above img, so an empty result here shows that the path is
    // refused, not that the file is missing.
    EXPECT_TRUE(ResourcePicture("../secret").isNull());
    EXPECT_TRUE(ResourcePicture("").isNull());

    // A strip of three 20-pixel flags and numbered files with a gap.
    WritePicture(root, "img/strip.png", {60, 14}, Qt::green);
    WritePicture(root, "flags/3.png", {20, 14}, Qt::yellow);
    WritePicture(root, "flags/5.png", {20, 14}, Qt::yellow);
    PictureList strip, flags;
    // 60 / 20 gives three pictures, numbered 0 to 2.
    EXPECT_EQ(strip.LoadStrip(root.PathOf("img/strip.png"), 20), 3);
    EXPECT_EQ(strip.Picture(2).size(), QSize(20, 14));
    // The return value counts the files found, while each picture keeps its file's number: two
    // load, 4 stays an empty gap and 5 is still found under 5.
    EXPECT_EQ(flags.LoadNumbered(root.PathOf("flags"), 0, 9, "png"), 2);
    EXPECT_TRUE(flags.Picture(4).isNull());
    EXPECT_FALSE(flags.Picture(5).isNull());
    EXPECT_TRUE(flags.Picture(-1).isNull());
    EXPECT_TRUE(flags.Picture(99).isNull());
}

TEST(Pictures, CursorsFallBackToQtShapesWhenTheirPictureIsMissing) {
    WithoutBuiltInPictures builtIn;
    TemporaryDataRoot root;
    WritePicture(root, "img/cursor1.png", {32, 32}, Qt::white);
    ScreenCursors::InstallDragCursors();
    ScreenCursors::InstallStartMenuCursor();
    EXPECT_TRUE(ScreenCursors::HasPicture(1));
    EXPECT_EQ(ScreenCursors::Cursor(1).shape(), Qt::BitmapCursor);
    EXPECT_FALSE(ScreenCursors::HasPicture(4));
    EXPECT_EQ(ScreenCursors::Cursor(4).shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(ScreenCursors::Cursor(20).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ScreenCursors::Cursor(77).shape(), Qt::ArrowCursor);
}

TEST(Pictures, BuiltInCursorsKeepTheirHotSpot) {
    // A test run earlier in the same process may have left the hand shape under 20, so the cursor
    // is installed again now that the built-in pictures are back.
    ScreenCursors::InstallStartMenuCursor();
    ASSERT_TRUE(ScreenCursors::HasPicture(20));
    EXPECT_EQ(ScreenCursors::Cursor(20).hotSpot(), QPoint(9, 1));
}

TEST(GameForms, TheBackgroundTileCoversTheFormColourWhenItExists) {
    TemporaryDataRoot root;
    GameForm form;
    form.SetFixedFormSize(60, 40);
    form.SetBackgroundColour(QColor(0, 90, 0));
    form.SetBackgroundTile(MainBackgroundTile);
    EXPECT_EQ(form.grab().toImage().pixelColor(30, 20), QColor(0, 90, 0));  // no tile: the colour

    // The tile was named while its file was absent and is not set again, so the form must look for
    // it after SetBackgroundTile has returned. Pixel (30, 20) lies outside a single 16 x 16 tile
    // in the top left corner, so one unrepeated tile would not pass.
    TemporaryDataRoot withTile;
    WritePicture(withTile, MainBackgroundTile, {16, 16}, QColor(200, 40, 40), "JPG");
    QColor painted = form.grab().toImage().pixelColor(30, 20);
    EXPECT_NEAR(painted.red(), 200, 8);  // JPEG may shift a colour slightly
    EXPECT_NEAR(painted.green(), 40, 8);
}

TEST(GameForms, EscAndEnterDoOnlyWhatTheFormAsks) {
    GameForm form;
    int escapes = 0, enters = 0;
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&form, &event);
    };
    form.show();
    press(Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());  // a plain dialog would have closed itself
    EXPECT_EQ(form.result(), 0);

    form.SetEscapeAction([&] { ++escapes; });
    form.SetEnterAction([&] { ++enters; });
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    // Qt gives the main Return key and the keypad Enter key different codes; both must run the one
    // enter action, which makes two.
    press(Qt::Key_Enter);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(enters, 2);

    form.SetSwallowAltF4(true);
    press(Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(form.isVisible());
    form.close();  // the form's own code still closes it
    EXPECT_FALSE(form.isVisible());
}
