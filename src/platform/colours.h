#pragma once
// Colours as the game stores them (red in the low byte, blue in the high byte) turned into Qt's.
#include <QColor>

#include "state/record_types.h"

// The Qt colour of a stored colour value ($00BBGGRR).
QColor ToQColor(Colour colour);
// The stored colour value of a Qt colour.
Colour FromQColor(const QColor &colour);
// A colour written in markup: "#RRGGBB", "$BBGGRR" (a stored value in hex), a colour name ("red")
// or a name with the "cl" prefix ("clRed"); an invalid QColor when it is none of these.
QColor ParseMarkupColour(const QString &text);

// The two unselected row colours every grid paints (even rows from 0, odd rows).
QColor EvenRowColour();
QColor OddRowColour();
