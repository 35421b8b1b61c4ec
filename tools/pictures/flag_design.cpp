/*
 * Paints a flag in layers: the first colour over the whole box, then the painter that the layout
 * picks from a table, then the emblem. Many layout painters draw only their own parts and count on
 * the first colour already being there. A new layout needs its enum value, its table entry at the
 * same position and, if it shows the third colour, a case in UsesThirdColour.
 */
#include "flag_design.h"

#include <QPainterPath>
#include <cmath>
#include <vector>

#include "painting.h"

namespace {

using Colours = std::array<QColor, 3>;

// Rounds the position of an edge, not the width of a band, so neighbours share an edge and
// rounding errors don't add up. A length of 20 in three parts has edges at 0, 7, 13 and 20, giving
// widths of 7, 6 and 7.
double Edge(double from, double length, int i, int n) { return std::round(from + length * i / n); }

void Bands(QPainter &p, const QRectF &r, const std::vector<QColor> &colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        if (vertical) {
            const double a = Edge(r.left(), r.width(), i, n), b = Edge(r.left(), r.width(), i + 1, n);
            p.fillRect(QRectF(a, r.top(), b - a, r.height()), colours[i]);
        } else {
            const double a = Edge(r.top(), r.height(), i, n), b = Edge(r.top(), r.height(), i + 1, n);
            p.fillRect(QRectF(r.left(), a, r.width(), b - a), colours[i]);
        }
    }
}

// Variant 0 gives five stripes and variant 1 seven. The count is odd, so the first colour is both
// at the top and at the bottom.
void AlternatingStripes(QPainter &p, const QRectF &r, const FlagDesign &d) {
    std::vector<QColor> stripes;
    for (int i = 0; i < 5 + 2 * (d.variant % 2); ++i) stripes.push_back(d.colours[i % 2]);
    Bands(p, r, stripes, false);
}

void CrossBars(QPainter &p, const QRectF &r, QPointF centre, double thickness, QColor colour) {
    // At least one pixel, or a thin cross would vanish on a small flag.
    const double t = std::max(1.0, std::round(thickness));
    p.fillRect(QRectF(std::round(centre.x() - t / 2), r.top(), t, r.height()), colour);
    p.fillRect(QRectF(r.left(), std::round(centre.y() - t / 2), r.width(), t), colour);
}

void DiagonalStroke(QPainter &p, const QRectF &r, QColor colour, double width, bool both) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.bottomLeft(), r.topRight());
    if (both) p.drawLine(r.topLeft(), r.bottomRight());
    p.restore();
}

// One painter per layout, over a field already filled with the first colour.
void ThreeBands(QPainter &p, const QRectF &r, const FlagDesign &d) { Bands(p, r, {d.colours.begin(), d.colours.end()}, false); }
void ThreeColumns(QPainter &p, const QRectF &r, const FlagDesign &d) { Bands(p, r, {d.colours.begin(), d.colours.end()}, true); }
void TwoBands(QPainter &p, const QRectF &r, const FlagDesign &d) { Bands(p, r, {d.colours[0], d.colours[1]}, false); }
void TwoColumns(QPainter &p, const QRectF &r, const FlagDesign &d) { Bands(p, r, {d.colours[0], d.colours[1]}, true); }
void Stripes(QPainter &p, const QRectF &r, const FlagDesign &d) { AlternatingStripes(p, r, d); }

void Canton(QPainter &p, const QRectF &r, const FlagDesign &d) {
    AlternatingStripes(p, r, d);
    // The height of 57% ends on a stripe edge at common sizes: 8 of 14 pixels covers four of seven
    // stripes, 9 of 15 covers three of five.
    p.fillRect(QRectF(r.left(), r.top(), std::round(r.width() * 0.45), std::round(r.height() * 0.57)), d.colours[2]);
}

void NordicCross(QPainter &p, const QRectF &r, const FlagDesign &d) {
    const QPointF centre(r.left() + r.width() * 0.36, r.center().y());
    CrossBars(p, r, centre, r.height() * 0.28, d.colours[1]);
    // Painted over the first cross and narrower, so that one remains as a rim: at a height of 50
    // the bars are 14 and 6 wide, leaving 4 on either side. UsesThirdColour repeats this test on
    // the variant.
    if (d.variant == 1) CrossBars(p, r, centre, r.height() * 0.12, d.colours[2]);
}

void Cross(QPainter &p, const QRectF &r, const FlagDesign &d) {
    // Variants 0, 1 and 2 make the bars 16%, 22% and 28% of the height.
    CrossBars(p, r, r.center(), r.height() * (0.16 + 0.06 * d.variant), d.colours[1]);
}

void Saltire(QPainter &p, const QRectF &r, const FlagDesign &d) { DiagonalStroke(p, r, d.colours[1], r.height() * 0.2, true); }

void Disc(QPainter &p, const QRectF &r, const FlagDesign &d) {
    QPainterPath disc;
    // Variant 0 moves the disc towards the hoist; the others centre it.
    const double x = d.variant == 0 ? r.left() + r.width() * 0.42 : r.center().x();
    disc.addEllipse(QPointF(x, r.center().y()), r.height() * 0.3, r.height() * 0.3);
    p.fillPath(disc, d.colours[1]);
}

void HoistTriangle(QPainter &p, const QRectF &r, const FlagDesign &d) {
    TwoBands(p, r, d);
    // The tip lies at 35% of the width for variant 0 and at 45% for variant 1.
    const QPointF point(r.left() + r.width() * (0.35 + 0.1 * d.variant), r.center().y());
    p.fillPath(PolygonPath(QPolygonF{r.topLeft(), point, r.bottomLeft()}), d.colours[2]);
}

void DiagonalBand(QPainter &p, const QRectF &r, const FlagDesign &d) {
    // The lower right half goes first, so the band then covers the slanting seam between the two
    // fields.
    p.fillPath(PolygonPath(QPolygonF{r.bottomLeft(), r.topRight(), r.bottomRight()}), d.colours[2]);
    DiagonalStroke(p, r, d.colours[1], r.height() * 0.3, false);
}

void Quartered(QPainter &p, const QRectF &r, const FlagDesign &d) {
    // Both rectangles use the same rounded split, so they meet in one corner; the other two
    // quarters keep the first colour.
    const double x = Edge(r.left(), r.width(), 1, 2), y = Edge(r.top(), r.height(), 1, 2);
    p.fillRect(QRectF(x, r.top(), r.right() - x, y - r.top()), d.colours[1]);
    p.fillRect(QRectF(r.left(), y, x - r.left(), r.bottom() - y), d.colours[1]);
}

void Chevron(QPainter &p, const QRectF &r, const FlagDesign &d) {
    const double w = r.width(), h = r.height();
    // An arrow-shaped band from the hoist, its outer tip at half the width and its inner tip at
    // 30%.
    p.fillPath(PolygonPath(QPolygonF{r.topLeft(), QPointF(r.left() + w * 0.5, r.center().y()), r.bottomLeft(),
                                     QPointF(r.left(), r.bottom() - h * 0.25),
                                     QPointF(r.left() + w * 0.3, r.center().y()), QPointF(r.left(), r.top() + h * 0.25)}),
               d.colours[1]);
}

void Bordered(QPainter &p, const QRectF &r, const FlagDesign &d) {
    const double b = std::max(1.0, std::round(r.height() * 0.15));
    // Fills everything with the border colour and puts the first colour back inside; at a height
    // of 20 the border is 3 wide.
    p.fillRect(r, d.colours[1]);
    p.fillRect(r.adjusted(b, b, -b, -b), d.colours[0]);
}

using LayoutPainter = void (*)(QPainter &, const QRectF &, const FlagDesign &);

// In the order of `Layout`.
const LayoutPainter LayoutPainters[] = {ThreeBands, ThreeColumns, TwoBands,     TwoColumns, NordicCross,
                                        Cross,      Saltire,      Disc,         HoistTriangle, DiagonalBand,
                                        Canton,     Quartered,    Chevron,      Bordered,   Stripes};
// Catches a missing or surplus entry, but not two entries in the wrong order.
static_assert(std::size(LayoutPainters) == static_cast<size_t>(Layout::Count));

void PaintEmblem(QPainter &p, const FlagDesign &d, QPointF at, double size) {
    switch (d.emblem) {
    case Emblem::Star: p.fillPath(StarPath(at, size * 0.5, size * 0.2), d.emblemColour); break;
    case Emblem::Disc: {
        QPainterPath disc;
        disc.addEllipse(at, size * 0.38, size * 0.38);
        p.fillPath(disc, d.emblemColour);
        break;
    }
    case Emblem::Stars:
        for (int i = -1; i <= 1; ++i)
            p.fillPath(StarPath(at + QPointF(i * size * 0.62, 0), size * 0.34, size * 0.14), d.emblemColour);
        break;
    default: break;
    }
}

// Where the emblem sits: in the canton or the hoist triangle when the flag has one, else centred.
QPointF EmblemPlace(const QRectF &r, const FlagDesign &d) {
    // Half of the 45% and 57% that Canton uses, so these numbers have to change together with that
    // painter.
    if (d.layout == Layout::Canton) return {r.left() + r.width() * 0.225, r.top() + r.height() * 0.285};
    // One place serves the different tips: the centroids for 35% and 45% lie at about 12% and 15%
    // of the width.
    if (d.layout == Layout::HoistTriangle) return {r.left() + r.width() * 0.13, r.center().y()};
    return r.center();
}

}  // namespace

// Has to agree with what the layout painters read from colours[2]. An emblem has its own colour
// and doesn't count here.
bool UsesThirdColour(const FlagDesign &d) {
    switch (d.layout) {
    case Layout::ThreeBands: case Layout::ThreeColumns: case Layout::HoistTriangle: case Layout::DiagonalBand:
    case Layout::Canton: return true;
    case Layout::NordicCross: return d.variant == 1;
    default: return false;
    }
}

void PaintFlagDesign(QPainter &painter, const QRectF &box, const FlagDesign &design) {
    painter.save();
    // Diagonal strokes reach past the corners of the box, and the clip keeps them off the
    // surroundings.
    painter.setClipRect(box);
    painter.fillRect(box, design.colours[0]);
    // The layout is the index into the table, so it must be a real layout and not Count.
    LayoutPainters[static_cast<size_t>(design.layout)](painter, box, design);
    const bool small = design.layout == Layout::Canton || design.layout == Layout::HoistTriangle;
    // In a canton or triangle the emblem has less room: at a height of 50 it gets a size of 21
    // instead of 30.
    PaintEmblem(painter, design, EmblemPlace(box, design), box.height() * (small ? 0.42 : 0.6));
    painter.restore();
}
