/*
 * Paints the line-up background and the translucent overlay of drop squares that goes with it. The
 * background is built in layers, grass, markings and then bench, each drawn over the one before.
 * Both pictures end the playing area at BenchLeft, but only the overlay reads PositionPoints. The
 * field rectangle is a separate constant, so moving a position means checking that its shirt still
 * fits: the rightmost starts at x 305 and ends at 360, just inside the field's edge at 362.
 */
#include "pitch.h"

#include <QtMath>

#include "painting.h"
#include "picture_set.h"

namespace {

// Top-left pixel of the shirt of each position code 1..25, and the substitutes' column.
const QPoint PositionPoints[] = {
    {165, 535}, {25, 402}, {98, 475}, {165, 475}, {237, 475}, {98, 415},  {165, 415}, {237, 415}, {305, 402},
    {25, 275},  {98, 320}, {165, 320}, {237, 320}, {98, 230}, {165, 230}, {237, 230}, {305, 275}, {25, 100},
    {98, 140},  {165, 140}, {237, 140}, {98, 60},  {165, 60}, {237, 60},  {305, 100}};
constexpr int BenchX = 390;
const int BenchPoints[] = {56, 117, 186, 247, 308, 369, 430};
constexpr int ShirtBox = 55, DropSquare = 42;

// The field: shirts stand between x 25 and 360; the bench column starts at 372.
const QRectF Field(12, 14, 350, 574);
constexpr double BenchLeft = 372;

void PaintGrass(QPainter &p) {
    const int stripes = 12;
    for (int i = 0; i < stripes; ++i) {
        const double top = i * PitchHeight / double(stripes);
        // A stripe is about 50.08 pixels high, so its edges fall between pixels; the extra pixel
        // overlaps the next stripe and keeps the black background from showing at the seam.
        p.fillRect(QRectF(0, top, BenchLeft, PitchHeight / double(stripes) + 1),
                   i % 2 ? QColor(46, 128, 52) : QColor(54, 142, 60));
    }
    QRadialGradient light(QPointF(BenchLeft / 2, PitchHeight / 2), 420);
    light.setColorAt(0, QColor(255, 255, 255, 18));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 0, BenchLeft, PitchHeight), light);
}

// The markings of one half: penalty area, goal area, spot, arc and goal, mirrored for the far end.
void PaintEnd(QPainter &p, bool bottom) {
    // `sign` points from the goal line into the field, so one set of distances serves both ends.
    const double goalLine = bottom ? Field.bottom() : Field.top(), sign = bottom ? -1 : 1;
    // The scale comes from the width alone, 350 / 68 or about 5.15 pixels, and is used lengthwise
    // too, so the areas keep their proportions.
    const double cx = Field.center().x(), metre = Field.width() / 68.0;
    auto box = [&](double halfWidth, double depth) {
        // A rectangle needs its upper edge: at the bottom end the penalty area is about 84.9 deep
        // and starts at 588 - 84.9 = 503.1.
        const double y = sign > 0 ? goalLine : goalLine - depth;
        return QRectF(cx - halfWidth, y, 2 * halfWidth, depth);
    };
    p.drawRect(box(20.16 * metre, 16.5 * metre));
    p.drawRect(box(9.16 * metre, 5.5 * metre));
    const QPointF spot(cx, goalLine + sign * 11 * metre);
    const double arc = 9.15 * metre;
    const QRectF arcBox(spot.x() - arc, spot.y() - arc, 2 * arc, 2 * arc);
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock. The area's edge is 5.5
    // from the spot and the radius is 9.15, so the arc leaves the area at asin(5.5 / 9.15), about
    // 37 degrees, and spans 180 - 2 * 37 = 106.
    p.drawArc(arcBox, bottom ? 37 * 16 : -37 * 16, bottom ? 106 * 16 : -106 * 16);
    // The brush is filled for the spot only; left set, it would also fill the goal's outline
    // below.
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(spot, 1.6, 1.6);
    p.restore();
    const double goalDepth = 9;
    const QRectF goal(cx - 3.66 * metre, sign > 0 ? goalLine - goalDepth : goalLine, 7.32 * metre, goalDepth);
    p.fillRect(goal, QColor(255, 255, 255, 60));
    p.drawRect(goal);
}

void PaintMarkings(QPainter &p) {
    // PaintEnd sets no pen or brush of its own for the lines and relies on these two.
    p.setPen(QPen(QColor(240, 250, 240, 210), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Field);
    p.drawLine(QPointF(Field.left(), Field.center().y()), QPointF(Field.right(), Field.center().y()));
    const double circle = 9.15 * Field.width() / 68.0;
    p.drawEllipse(Field.center(), circle, circle);
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(Field.center(), 2, 2);
    p.restore();
    PaintEnd(p, true);
    PaintEnd(p, false);
}

// The bench: a covered strip with a seat under each substitute's shirt.
void PaintBench(QPainter &p) {
    const QRectF strip(BenchLeft, 0, PitchWidth - BenchLeft, PitchHeight);
    QLinearGradient shade(strip.topLeft(), strip.topRight());
    shade.setColorAt(0, QColor(22, 60, 30));
    shade.setColorAt(1, QColor(12, 36, 18));
    p.fillRect(strip, shade);
    p.fillRect(QRectF(BenchLeft, 0, 3, PitchHeight), QColor(230, 240, 230, 90));
    for (int y : BenchPoints) {
        QPainterPath seat;
        // The seat reaches 6 pixels past the shirt on both sides.
        seat.addRoundedRect(QRectF(BenchX - 6, y - 3, ShirtBox + 12, ShirtBox + 2), 8, 8);
        FillOutlined(p, seat, QColor(255, 255, 255, 22), QColor(255, 255, 255, 60), 1);
    }
}

QImage DrawPitch() {
    return DrawPicture(PitchWidth, PitchHeight, [](QPainter &p) {
        PaintGrass(p);
        PaintMarkings(p);
        PaintBench(p);
    }, Qt::black);
}

// While a shirt is dragged the overlay shows every square a position code answers to.
QImage DrawOverlay() {
    return DrawPicture(OverlayWidth, OverlayHeight, [](QPainter &p) {
        p.fillRect(QRectF(0, 0, BenchLeft, OverlayHeight), QColor(0, 0, 0, 40));
        for (const QPoint &point : PositionPoints) {
            QPainterPath square;
            // The inset keeps the 1.5 wide dashed line inside the square that it marks.
            square.addRoundedRect(QRectF(point.x() + 1.5, point.y() + 1.5, DropSquare - 3, DropSquare - 3), 6, 6);
            p.fillPath(square, QColor(255, 255, 255, 45));
            p.setPen(QPen(QColor(255, 255, 200, 190), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawPath(square);
        }
    });
}

}  // namespace

void AddPitchPictures(PictureSet &pictures) {
    pictures.AddResource("pictures/campogrande.jpg", DrawPitch());
    // The overlay is a PNG because it needs its alpha channel, which JPEG cannot store.
    pictures.AddResource("pictures/campoalpha.png", DrawOverlay());
}
