// The generated pictures as the Qt screens meet them: every resource decodes, the cursors keep their
// hot spots, the start picture's plates lie under the start menu's hot areas, and our GIF encoder
// writes files that Qt decodes to the very pixels it was given.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QRect>

#include "common/seeded.h"
#include "pictures/gif_writer.h"

namespace {

TEST(PictureResources, EveryResourceDecodes) {
    int pictures = 0;
    for (const char *folder : {":/pictures", ":/flags", ":/states", ":/icons", ":/cursors", ":/lists", ":/trophies"}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            EXPECT_FALSE(QImage(path).isNull()) << qPrintable(path);
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 400);
    EXPECT_EQ(QImage(":/pictures/tinicio.jpg").size(), QSize(561, 377));
    EXPECT_EQ(QImage(":/lists/shirtnumbers/7.png"), QImage(":/lists/status/65.png"));
}

TEST(PictureResources, CursorsKeepTheirHotSpot) {
    const std::pair<const char *, const char *> cursors[] = {{":/cursors/cursor0.png", "1,1"}, {":/cursors/cursor1.png", "1,1"},
                                                             {":/cursors/cursor2.png", "1,1"}, {":/cursors/cursor3.png", "1,1"},
                                                             {":/cursors/cursor5.png", "9,1"}};
    for (const auto &[path, hotSpot] : cursors) {
        const QImage cursor(path);
        EXPECT_EQ(cursor.text("hotspot"), hotSpot) << path;
        const QStringList xy = cursor.text("hotspot").split(',');
        ASSERT_EQ(xy.size(), 2);
        // The hot spot is on the drawn tip, not on a transparent pixel beside it.
        EXPECT_GT(qAlpha(cursor.pixel(xy[0].toInt(), xy[1].toInt())), 0) << path;
    }
}

// JPEG smears colour over neighbouring pixels, so a frame line counts when it is within one pixel.
bool GoldenNear(const QImage &picture, QPoint at) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb c = picture.pixel(at + QPoint(dx, dy));
            if (qRed(c) > 130 && qRed(c) > qBlue(c) + 50) return true;
        }
    return false;
}

// The start menu draws its labels over these areas and reacts to clicks inside them; the picture
// frames each one in gold, nothing golden lies just outside, and inside is a dark plate on which
// white text reads.
TEST(StartPicture, FramesEveryHotArea) {
    const QImage picture = QImage(":/pictures/tinicio.jpg").convertToFormat(QImage::Format_RGB32);
    const QRect areas[] = {QRect(QPoint(51, 154), QPoint(224, 180)), QRect(QPoint(51, 187), QPoint(224, 219)),
                           QRect(QPoint(51, 225), QPoint(224, 257)), QRect(QPoint(489, 347), QPoint(547, 362)),
                           QRect(QPoint(64, 330), QPoint(202, 344))};
    for (const QRect &area : areas) {
        SCOPED_TRACE(testing::Message() << area.left() << "," << area.top());
        const int midY = area.center().y(), midX = area.center().x();
        EXPECT_TRUE(GoldenNear(picture, {area.left(), midY}));
        EXPECT_TRUE(GoldenNear(picture, {area.right(), midY}));
        EXPECT_TRUE(GoldenNear(picture, {midX, area.top()}));
        EXPECT_TRUE(GoldenNear(picture, {midX, area.bottom()}));
        EXPECT_FALSE(GoldenNear(picture, {area.left() - 4, midY}));
        EXPECT_FALSE(GoldenNear(picture, {area.right() + 4, midY}));
        EXPECT_LT(qGray(picture.pixel(area.right() - 3, midY)), 90);
    }
}

IndexedPicture Noise(int width, int height, int colours, uint64_t seed) {
    Seeded rng(seed);
    IndexedPicture picture{width, height, {}, {}, -1};
    for (int i = 0; i < colours; ++i) picture.palette.push_back(static_cast<uint32_t>(rng.Next() & 0xFFFFFF));
    for (int i = 0; i < width * height; ++i)
        picture.pixels.push_back(static_cast<uint8_t>(rng.Chance(0.7) && i > 0 ? picture.pixels.back() : rng.Below(colours)));
    return picture;
}

void ExpectSamePixels(const IndexedPicture &picture, const QImage &decoded) {
    ASSERT_EQ(decoded.size(), QSize(picture.width, picture.height));
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int index = picture.pixels[static_cast<size_t>(y * picture.width + x)];
            const QRgb pixel = argb.pixel(x, y);
            if (index == picture.transparentIndex) {
                ASSERT_EQ(qAlpha(pixel), 0) << x << "," << y;
                continue;
            }
            ASSERT_EQ(pixel & 0xFFFFFF, picture.palette[static_cast<size_t>(index)]) << x << "," << y;
            ASSERT_EQ(qAlpha(pixel), 255) << x << "," << y;
        }
}

TEST(GifEncoder, QtDecodesTheSamePixels) {
    IndexedPicture single{1, 1, {0x336699}, {0}, -1};
    IndexedPicture transparent = Noise(40, 30, 5, 7);
    transparent.transparentIndex = 2;
    // Hundreds of colours over many pixels: codes grow to 12 bits and the table is cleared and rebuilt.
    const IndexedPicture cases[] = {single, Noise(16, 16, 2, 1), Noise(33, 17, 3, 2), transparent,
                                    Noise(300, 200, 256, 3), Noise(512, 512, 200, 4)};
    for (const IndexedPicture &picture : cases) {
        SCOPED_TRACE(testing::Message() << picture.width << "x" << picture.height << ", " << picture.palette.size() << " colours");
        const std::vector<uint8_t> bytes = EncodeGif(picture);
        const QImage decoded = QImage::fromData(QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                                           static_cast<qsizetype>(bytes.size())), "GIF");
        ExpectSamePixels(picture, decoded);
    }
}

TEST(GameFolderPictures, TheEditorsStandInCrestIsATransparentGif) {
    const QImage crest(QString(QUORVANEL_GAME_DIR) + "/teams/escudos/nullescudo.gif");
    ASSERT_EQ(crest.size(), QSize(80, 80));
    EXPECT_EQ(qAlpha(crest.pixel(1, 78)), 0);
    EXPECT_EQ(qAlpha(crest.pixel(40, 20)), 255);
}

}  // namespace
