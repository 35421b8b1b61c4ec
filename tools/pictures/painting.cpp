/*
 * Holds the shared drawing tools. Some functions only compute colours, gradients or outlines;
 * others paint, mostly by passing such an outline to FillOutlined. The painting helpers leave the
 * caller's pen, brush, clip and transform as they found them, so they can be called in any
 * sequence. Sizes are derived from the box or radius given, with minimum line widths that keep
 * edges visible on tiny icons.
 */
#include "painting.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

QImage DrawPicture(int width, int height, const std::function<void(QPainter &)> &draw, QColor background) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is blended onto
    // it.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    // Painting has to end before the image is handed over, since a painter must not outlive or
    // still be active on its device.
    painter.end();
    return image;
}

// Below 1 the factor scales towards black; above 1 its excess is the share of the way to white. A
// channel of 200 becomes 160 at 0.8 and 211 at 1.2. Alpha is kept, and the clamp covers factors
// outside 0 to 2.
QColor Shade(QColor colour, double factor) {
    auto channel = [factor](int c) {
        double v = factor < 1 ? c * factor : c + (255 - c) * (factor - 1);
        return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()), colour.alpha());
}

QColor ContrastOn(QColor colour) {
    // The weights add up to 1, so the result runs from 0 to 255. Yellow (252, 209, 22) gives about
    // 200 and gets dark lettering; red (200, 16, 46) gives about 74 and gets white.
    const double luminance = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
    return luminance > 140 ? QColor(20, 20, 20) : QColor(255, 255, 255);
}

double ColourDistance(QColor a, QColor b) {
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    // Green differences weigh most and blue least. The factor 1.73, about the square root of 3,
    // puts black against white at 441, as in plain RGB distance. Limits used by callers depend on
    // this scale; alpha is ignored.
    return std::sqrt(0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db) * 1.73;
}

QPainterPath PolygonPath(const QPolygonF &points) {
    QPainterPath path;
    path.addPolygon(points);
    // Closing adds the last edge, so an outline is also drawn there, with a proper join.
    path.closeSubpath();
    return path;
}

// Tail and tip must differ, because the length is a divisor. For a tail at (-6.5, 0), a tip at (7,
// 0) and a head of 6, the head starts at x = 1 and the shaft fills the rest.
QPainterPath ArrowPath(QPointF tail, QPointF tip, double headLength, double headHalfWidth, double shaftHalfWidth) {
    const QPointF along = tip - tail;
    const double length = std::hypot(along.x(), along.y());
    const QPointF d = along / length, n(-d.y(), d.x());
    const QPointF base = tip - d * headLength;
    return PolygonPath(QPolygonF{tip, base + n * headHalfWidth, base + n * shaftHalfWidth, tail + n * shaftHalfWidth,
                                 tail - n * shaftHalfWidth, base - n * shaftHalfWidth, base - n * headHalfWidth});
}

QPainterPath StarPath(QPointF centre, double outerRadius, double innerRadius, int points) {
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up, since y grows downwards. Five points give ten corners, 36 degrees
        // apart, alternating between the outer and inner radius.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outerRadius : innerRadius;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return PolygonPath(star);
}

QPainterPath ShieldPath(const QRectF &box) {
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), w = box.width();
    const double mid = box.center().x();
    const double shoulder = t + box.height() * 0.42;
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(r, t);
    path.lineTo(r, shoulder);
    // The first control point lies straight below the shoulder, so the side runs into the curve
    // without a kink. The next curve mirrors this one and must be changed with it.
    path.cubicTo(r, b - box.height() * 0.22, mid + w * 0.22, b - box.height() * 0.06, mid, b);
    path.cubicTo(mid - w * 0.22, b - box.height() * 0.06, l, b - box.height() * 0.22, l, shoulder);
    path.closeSubpath();
    return path;
}

QPainterPath ShirtPath(const QRectF &box) {
    // Drawn on a 100 x 100 grid and mapped onto the box.
    const QPointF points[] = {{36, 4},  {50, 12}, {64, 4},  {88, 14}, {100, 40}, {82, 48},
                              {78, 38}, {78, 96}, {22, 96}, {22, 38}, {18, 48},  {0, 40},
                              {12, 14}};
    // Width and height scale separately, so a box that is not square stretches the shirt.
    QPolygonF shirt;
    for (const QPointF &p : points)
        shirt << QPointF(box.left() + p.x() * box.width() / 100, box.top() + p.y() * box.height() / 100);
    return PolygonPath(shirt);
}

void FillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill, QColor outline,
                  double outlineWidth) {
    painter.save();
    painter.setBrush(fill);
    // A pen of width 0 would still draw a hairline in Qt, so no outline needs NoPen. The stroke is
    // centred on the path, and half its width falls outside the shape.
    if (outlineWidth > 0)
        painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(path);
    painter.restore();
}

void FillHaloed(QPainter &painter, const QPainterPath &path, const QBrush &fill, QColor halo,
                double haloWidth) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The stroke comes first and the fill then hides its inner half, so the visible halo is half
    // of haloWidth and the shape keeps its full size.
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void DrawBall(QPainter &painter, QPointF centre, double radius) {
    painter.save();
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.6);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(170, 170, 170));
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    // This replaces a clip set by the caller until the final restore.
    painter.setClipPath(ball);
    painter.fillPath(ball, shine);
    const QColor patch(25, 25, 25);
    // An inner radius about 0.81 of the outer one puts the inner corners on the sides of a regular
    // pentagon, so these stars look like pentagons.
    painter.fillPath(StarPath(centre, radius * 0.42, radius * 0.34, 5), patch);
    for (int i = 0; i < 5; ++i) {
        const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
        // The centres lie just beyond the rim, and the clip leaves only the inner part of each
        // patch.
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 1.02;
        painter.fillPath(StarPath(at, radius * 0.36, radius * 0.29, 5), patch);
    }
    // Without this the outer half of the rim would be cut away.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), std::max(0.8, radius * 0.09)));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void DrawCard(QPainter &painter, const QRectF &box, QColor colour, double turnDegrees) {
    painter.save();
    // With the origin at the centre the card turns in place. The gradient turns with it, and the
    // corners of a tilted card can reach outside the box.
    painter.translate(box.center());
    painter.rotate(turnDegrees);
    const QRectF card(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0, Shade(colour, 1.25));
    face.setColorAt(1, Shade(colour, 0.85));
    QPainterPath path;
    path.addRoundedRect(card, box.width() * 0.15, box.width() * 0.15);
    FillOutlined(painter, path, face, Shade(colour, 0.45), std::max(0.8, box.width() * 0.08));
    painter.restore();
}

void DrawMedicalCross(QPainter &painter, const QRectF &box) {
    const double arm = box.width() * 0.22;
    QPainterPath disc;
    disc.addEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    FillOutlined(painter, disc, Qt::white, QColor(150, 20, 20), std::max(0.8, box.width() * 0.07));
    QPainterPath cross;
    // The two bars overlap in the middle; under the default odd-even rule that square would become
    // a hole.
    cross.setFillRule(Qt::WindingFill);
    const QPointF c = box.center();
    cross.addRect(QRectF(c.x() - arm / 2, box.top() + box.height() * 0.2, arm, box.height() * 0.6));
    cross.addRect(QRectF(box.left() + box.width() * 0.2, c.y() - arm / 2, box.width() * 0.6, arm));
    painter.fillPath(cross.simplified(), QColor(210, 25, 30));
}

QLinearGradient MetalGradient(const QRectF &box, Metal metal) {
    QColor light, mid, dark;
    switch (metal) {
    case Metal::Gold: light = QColor(255, 244, 170), mid = QColor(236, 184, 40), dark = QColor(150, 100, 10); break;
    case Metal::Silver: light = QColor(255, 255, 255), mid = QColor(190, 196, 205), dark = QColor(105, 110, 122); break;
    case Metal::Bronze: light = QColor(250, 206, 160), mid = QColor(196, 120, 60), dark = QColor(110, 60, 25); break;
    }
    // Runs from left to right across the box, with the highlight at 30 percent and the dark side
    // on the right. Pass the bounds of the shape being filled, or part of the shine is lost.
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, mid);
    gradient.setColorAt(0.3, light);
    gradient.setColorAt(0.65, mid);
    gradient.setColorAt(1, dark);
    return gradient;
}

void DrawCup(QPainter &painter, const QRectF &box, Metal metal) {
    const double w = box.width(), h = box.height(), l = box.left(), t = box.top();
    const QColor edge = metal == Metal::Gold ? QColor(120, 80, 0) : QColor(80, 80, 90);
    const double line = std::max(0.8, w * 0.06);
    QPainterPath handles;
    handles.addEllipse(QRectF(l + w * 0.02, t + h * 0.08, w * 0.36, h * 0.3));
    handles.addEllipse(QRectF(l + w * 0.62, t + h * 0.08, w * 0.36, h * 0.3));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(MetalGradient(box, metal), w * 0.09));
    // Drawn before the bowl, which covers the inner part of both rings and leaves them looking
    // like handles.
    painter.drawPath(handles);
    painter.restore();
    QPainterPath bowl;
    bowl.moveTo(l + w * 0.18, t + h * 0.04);
    bowl.lineTo(l + w * 0.82, t + h * 0.04);
    bowl.cubicTo(l + w * 0.82, t + h * 0.45, l + w * 0.62, t + h * 0.58, l + w * 0.56, t + h * 0.62);
    bowl.lineTo(l + w * 0.56, t + h * 0.76);
    bowl.lineTo(l + w * 0.44, t + h * 0.76);
    bowl.lineTo(l + w * 0.44, t + h * 0.62);
    bowl.cubicTo(l + w * 0.38, t + h * 0.58, l + w * 0.18, t + h * 0.45, l + w * 0.18, t + h * 0.04);
    bowl.closeSubpath();
    bowl.setFillRule(Qt::WindingFill);
    // The foot starts at 0.78 of the height and the stem ends at 0.76. In a 16 x 17 box that gap
    // is 0.34, and the outlines, 0.96 wide, close it.
    bowl.addRect(QRectF(l + w * 0.26, t + h * 0.78, w * 0.48, h * 0.18));
    FillOutlined(painter, bowl.simplified(), MetalGradient(box, metal), edge, line);
}
