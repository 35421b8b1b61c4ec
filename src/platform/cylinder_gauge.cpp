/*
 * Paints a value as the filled share of a shaded tube, with an optional percentage on top. The
 * setters store their value and ask for a repaint, and paintEvent then draws empty tube, filling,
 * outline and text, each over the last.
 */
#include "platform/cylinder_gauge.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

CylinderGauge::CylinderGauge(QWidget *parent) : QWidget(parent) {}

void CylinderGauge::SetValue(int value) {
    // Clamped to the maximum of the moment, so a larger maximum has to be set first: 150 against
    // 100 is stored as 100 and does not grow back.
    value_ = std::clamp(value, 0, maximum_);
    update();
}

void CylinderGauge::SetMaximum(int maximum) {
    // At least 1, because Text and paintEvent divide by it.
    maximum_ = std::max(1, maximum);
    value_ = std::min(value_, maximum_);
    update();
}

void CylinderGauge::SetColour(const QColor &colour) {
    colour_ = colour;
    update();
}

void CylinderGauge::SetTextColour(const QColor &colour) {
    textColour_ = colour;
    update();
}

void CylinderGauge::SetShowText(bool show) {
    showText_ = show;
    update();
}

void CylinderGauge::SetOrientation(Qt::Orientation orientation) {
    orientation_ = orientation;
    update();
}

QString CylinderGauge::Text() const {
    if (!showText_) return {};
    // Whole-number division rounds down: 2 of 3 shows 66%.
    return QString::number(value_ * 100 / maximum_) + '%';
}

QSize CylinderGauge::sizeHint() const {
    return orientation_ == Qt::Horizontal ? QSize(120, 20) : QSize(20, 120);
}

namespace {
// Shades a cylinder body across its axis: dark at the rims, light a third of the way in.
QLinearGradient BodyShade(const QRectF &body, Qt::Orientation orientation, const QColor &colour) {
    QLinearGradient shade = orientation == Qt::Horizontal
                                ? QLinearGradient(body.topLeft(), body.bottomLeft())
                                : QLinearGradient(body.topLeft(), body.topRight());
    shade.setColorAt(0, colour.darker(135));
    shade.setColorAt(0.3, colour.lighter(150));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, colour.darker(170));
    return shade;
}

QPainterPath Capsule(const QRectF &body, Qt::Orientation orientation) {
    // The corners are half as long along the axis as across it: a body 120 by 20 gets corners 5
    // wide and 10 high, which reads as a cylinder's flat end.
    qreal radius = (orientation == Qt::Horizontal ? body.height() : body.width()) / 2;
    QPainterPath path;
    path.addRoundedRect(body, orientation == Qt::Horizontal ? radius / 2 : radius,
                        orientation == Qt::Horizontal ? radius : radius / 2);
    return path;
}
}  // namespace

void CylinderGauge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath tube = Capsule(body, orientation_);
    painter.fillPath(tube, BodyShade(body, orientation_, QColor(200, 200, 200)));

    qreal share = qreal(value_) / maximum_;
    QRectF filled = body;
    if (orientation_ == Qt::Horizontal) filled.setWidth(body.width() * share);
    else filled.setTop(body.bottom() - body.height() * share);
    if (value_ > 0) {
        painter.save();
        // The clip keeps the filling's own corners inside the tube, and is lifted again before the
        // outline, which would otherwise lose its outer half.
        painter.setClipPath(tube);
        painter.fillPath(Capsule(filled, orientation_), BodyShade(body, orientation_, colour_));
        painter.restore();
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawPath(tube);
    if (!showText_) return;
    painter.setFont(font());
    // The translucent shadow, one pixel down and right, goes first so that the text lies over it.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter, Text());
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignCenter, Text());
}
