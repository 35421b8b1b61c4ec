#pragma once
// One flag design and how it is painted: a layout of up to three colours and an optional emblem.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <array>
#include <tuple>

enum class Layout {
    ThreeBands, ThreeColumns, TwoBands, TwoColumns, NordicCross, Cross, Saltire, Disc,
    HoistTriangle, DiagonalBand, Canton, Quartered, Chevron, Bordered, Stripes, Count
};

enum class Emblem { None, Star, Disc, Stars, Count };

struct FlagDesign {
    Layout layout;
    std::array<QColor, 3> colours;
    Emblem emblem;
    QColor emblemColour;
    int variant;  // stripe count, cross width or position, depending on the layout

    // What tells two designs apart (the parts a layout does not show are cleared beforehand).
    auto Key() const {
        return std::make_tuple(static_cast<int>(layout), colours[0].rgb(), colours[1].rgb(), colours[2].rgb(),
                               static_cast<int>(emblem), emblemColour.rgb(), variant);
    }
};

// True when the layout shows its third colour.
bool UsesThirdColour(const FlagDesign &design);

// Paints the design into the box; stripe edges fall on whole pixels so small flags stay crisp.
void PaintFlagDesign(QPainter &painter, const QRectF &box, const FlagDesign &design);
