#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/gradient_button.h"

// A caption wider than its button goes on two lines where the face is tall enough, else it is
// drawn in a smaller font until it fits, never below 6 points; a caption that fits, and a font
// sized in pixels, keep their font.
TEST(GradientButtonCaption, ALongCaptionWrapsOrShrinksUntilItFits) {
    QFont font("DejaVu Sans", 9);
    font.setBold(true);
    const QString longCaption = "South American Champions Cup";
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(longCaption) * 3 / 4;
    const int oneLine = metrics.height() + 1, twoLines = 2 * metrics.lineSpacing() + 2;

    const FittedCaption low = FitCaption(font, longCaption, {width, oneLine});
    EXPECT_FALSE(low.wrapped);
    EXPECT_LT(low.font.pointSizeF(), font.pointSizeF());
    EXPECT_GE(low.font.pointSizeF(), 6);
    EXPECT_LE(QFontMetrics(low.font).horizontalAdvance(longCaption), width);
    EXPECT_TRUE(low.font.bold());

    const FittedCaption tall = FitCaption(font, longCaption, {width, twoLines});
    EXPECT_TRUE(tall.wrapped);
    EXPECT_EQ(tall.font, font);

    EXPECT_EQ(FitCaption(font, "League", {width, oneLine}).font, font);
    EXPECT_FALSE(FitCaption(font, "League", {width, twoLines}).wrapped);
    EXPECT_EQ(FitCaption(font, "&League", {metrics.horizontalAdvance("League"), oneLine}).font, font);
    EXPECT_EQ(FitCaption(font, longCaption, {5, oneLine}).font.pointSizeF(), 6);

    QFont pixels = font;
    pixels.setPixelSize(12);
    EXPECT_EQ(FitCaption(pixels, longCaption, {width, oneLine}).font, pixels);
}
