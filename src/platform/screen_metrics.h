#pragma once
// The screen-size tests of the large screens and their scaling: they are laid out for a screen
// 800 pixels wide and grow by width / 800 on the 4:3 and 5:4 sizes, by 133/100 on the wide ones.
#include <QSize>

class QWidget;

constexpr int DesignWidth = 800;

// 640 x 480: 0, 800 x 600: 1, 1024 x 768: 2, 1152 x 864: 3, 1280 x 720: 4, 1280 x 960: 5,
// 1280 x 1024: 6, any other size 7.
int GetScreenSizeClass(int width, int height);
// The wide sizes the large screens scale by 133/100.
bool IsWideScreen(int width, int height);
// The 4:3 and 5:4 sizes (800 x 600 is not among them).
bool IsStandardScreen(int width, int height);
// No screen counts as a high-scale screen.
bool IsHighScaleScreen();

// The same tests for the primary screen.
QSize PrimaryScreenSize();
int GetScreenSizeClass();
bool IsWideScreen();
bool IsStandardScreen();
// The primary screen's logical pixels per inch (the 96-dpi warning).
int ScreenPixelsPerInch();

// A scale as a ratio, so that 1024/800 scales without rounding drift.
struct ScaleRatio {
    int numerator = 1;
    int denominator = 1;
    bool IsIdentity() const { return numerator == denominator; }
    bool operator==(const ScaleRatio &) const = default;
};

// The scale of a large screen on a screen of this size: width / 800 on a standard size other
// than 800 wide, else 133/100 on a wide size, else none.
ScaleRatio LargeScreenScale(int width, int height);
// A length scaled by the ratio, rounded to the nearest pixel (halves away from zero).
int ScaleValue(int value, ScaleRatio ratio);
// Scales a form: its size and font, and the geometry of every child widget and the font of
// every child that sets a size of its own. Widgets placed by a layout keep to their layout.
void ScaleWidget(QWidget *form, ScaleRatio ratio);
