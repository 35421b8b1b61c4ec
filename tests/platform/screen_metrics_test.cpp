/*
 * Checks the rules that classify a screen by its pixel size, the ratio derived from that size, and
 * the scaling that applies such a ratio to a widget tree. The first two tests pass sizes in, so
 * they do not depend on the real display.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "platform/screen_metrics.h"

TEST(ScreenMetrics, SizeClassesAndScreenKinds) {
    // Shape alone does not decide the kind: 800 x 600 is 4:3 yet not standard, while 1280 x 1024
    // is 5:4 and is. A size can also be neither wide nor standard, as 1920 x 1080 is.
    struct Case { int width, height, sizeClass; bool wide, standard; } cases[] = {
        {640, 480, 0, false, true},    {800, 600, 1, false, false},   {1024, 768, 2, false, true},
        {1152, 864, 3, false, true},   {1280, 720, 4, false, false},  {1280, 960, 5, false, true},
        {1280, 1024, 6, false, true},  {1280, 800, 7, true, false},   {1366, 768, 7, true, false},
        {1920, 1200, 7, true, false},  {1920, 1080, 7, false, false}, {2048, 1536, 7, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(GetScreenSizeClass(c.width, c.height), c.sizeClass);
        EXPECT_EQ(IsWideScreen(c.width, c.height), c.wide);
        EXPECT_EQ(IsStandardScreen(c.width, c.height), c.standard);
    }
    EXPECT_FALSE(IsHighScaleScreen());
}

TEST(ScreenMetrics, LargeScreensScaleFromTheDesignWidth) {
    // Standard sizes scale by width / 800, so 1280 x 1024 gives 1.6 and turns 100 into 160. Wide
    // sizes share the fixed ratio 1.33 whatever their width.
    struct Case { int width, height; ScaleRatio ratio; int scaled100; } cases[] = {
        {800, 600, {1, 1}, 100},
        {1024, 768, {1024, 800}, 128},
        {1280, 1024, {1280, 800}, 160},
        {1280, 800, {133, 100}, 133},
        {1920, 1200, {133, 100}, 133},
        {1920, 1080, {1, 1}, 100},  // neither a standard nor a wide size: the design size
        {1600, 1200, {1600, 800}, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ScaleRatio ratio = LargeScreenScale(c.width, c.height);
        EXPECT_EQ(ScaleValue(100, ratio), c.scaled100);
        EXPECT_TRUE(ratio == c.ratio);
    }
    // Results round to the nearest whole number on both sides of zero; cutting off the fraction
    // would give 6 and -6.
    EXPECT_EQ(ScaleValue(5, {133, 100}), 7);   // 6.65
    EXPECT_EQ(ScaleValue(-5, {133, 100}), -7);
}

TEST(ScreenMetrics, ScalingAFormScalesChildGeometryAndTheirOwnFonts) {
    QWidget form;
    form.setFixedSize(800, 600);
    QFont formFont("DejaVu Sans", 8);
    form.setFont(formFont);
    QLabel own("own", &form), inherited("inherited", &form);
    own.setGeometry(100, 50, 200, 20);
    QFont big("DejaVu Sans", 10);
    big.setBold(true);
    own.setFont(big);
    inherited.setGeometry(10, 10, 50, 15);
    // A child of a child, so scaling has to go down the whole tree. It is declared after its
    // parent and so destroyed first; a Qt parent deletes the children it still has, which must not
    // happen to an object on the stack.
    QWidget nested(&own);
    nested.setGeometry(4, 4, 10, 10);

    ScaleWidget(&form, {1024, 800});
    EXPECT_EQ(form.size(), QSize(1024, 768));
    // Each value is scaled and rounded by itself: 20 x 1.28 = 25.6 becomes 26.
    EXPECT_EQ(own.geometry(), QRect(128, 64, 256, 26));
    EXPECT_EQ(nested.geometry(), QRect(5, 5, 13, 13));
    EXPECT_EQ(form.font().pointSize(), 10);        // 8 x 1.28 = 10.24
    EXPECT_EQ(own.font().pointSize(), 13);         // 12.8
    EXPECT_TRUE(own.font().bold());
    // A second scaling would have given 10 x 1.28 = 12.8, so 13.
    EXPECT_EQ(inherited.font().pointSize(), 10);   // follows the form, scaled once
}
