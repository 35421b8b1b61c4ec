/*
 * Fills the widget's whole rectangle with a two-colour gradient, built anew in each paint from the
 * stored colours, style and origin. The setters store their value and call update(), so several of
 * them in a row normally cost one repaint.
 */
#include "platform/gradient_panel.h"

#include <QPainter>
#include <cmath>

GradientPanel::GradientPanel(QWidget *parent) : QWidget(parent) {}

void GradientPanel::SetColours(const QColor &start, const QColor &end) {
    start_ = start;
    end_ = end;
    update();
}

void GradientPanel::SetStyle(GradientStyle style) {
    style_ = style;
    update();
}

void GradientPanel::SetRadialOrigin(const QPointF &origin) {
    origin_ = origin;
    update();
}

void GradientPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QRectF area = rect();
    if (style_ == GradientStyle::Radial) {
        QPointF centre(area.width() * origin_.x(), area.height() * origin_.y());
        // The radius reaches the farthest corner, so the end colour is met only there.
        qreal dx = std::max(centre.x(), area.width() - centre.x());
        qreal dy = std::max(centre.y(), area.height() - centre.y());
        // With origin (0, 1) a 400 by 300 panel has its centre at (0, 300), so dx is 400, dy is
        // 300 and the radius 500.
        QRadialGradient gradient(centre, std::hypot(dx, dy));
        gradient.setColorAt(0, start_);
        gradient.setColorAt(1, end_);
        painter.fillRect(area, gradient);
        return;
    }
    QLinearGradient gradient(area.topLeft(),
                             style_ == GradientStyle::Horizontal ? area.topRight() : area.bottomLeft());
    gradient.setColorAt(0, start_);
    gradient.setColorAt(1, end_);
    painter.fillRect(area, gradient);
}
