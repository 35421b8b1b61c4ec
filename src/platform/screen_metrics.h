#pragma once
// The screen-size tests of the large screens and their scaling: they are laid out for a screen
// 800 pixels wide and grow by width / 800 on the 4:3 and 5:4 sizes, by 133/100 on the wide ones.
#include <QSize>

#include "state/fixed_tables.h"
#include "state/screen_size.h"

class QWidget;

// No screen counts as a high-scale screen.
bool IsHighScaleScreen();

// The same tests for the primary screen.
QSize PrimaryScreenSize();
// Makes the game take the primary screen for one of this size (tests of the small and large
// screens); an empty size gives the real screen back.
void OverridePrimaryScreenSize(QSize size);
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
