/*
 * Draws its text as an outline path, because a path can be filled with a gradient. The setters
 * store their value and ask for a repaint; paintEvent then builds the path and fills the shadow
 * before the letters, which must lie on top.
 */
#include "platform/gradient_text_label.h"

#include <QPainter>
#include <QPainterPath>

GradientTextLabel::GradientTextLabel(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void GradientTextLabel::SetText(const QString &text) {
    text_ = text;
    update();
}

void GradientTextLabel::SetColours(const QColor &start, const QColor &end) {
    start_ = start;
    end_ = end;
    update();
}

void GradientTextLabel::SetShadow(const QColor &colour, int offset) {
    shadow_ = colour;
    shadowOffset_ = offset;
    update();
}

void GradientTextLabel::paintEvent(QPaintEvent *) {
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    // Centres the ascent and descent together: height 40, ascent 15 and descent 5 put the baseline
    // at 25, the text spanning 10 to 30.
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(0, baseline), font(), text_);
    if (shadowOffset_ != 0) painter.fillPath(path.translated(shadowOffset_, shadowOffset_), shadow_);
    const QRectF box = path.boundingRect();
    QLinearGradient fill(box.topLeft(), box.topRight());
    fill.setColorAt(0, start_);
    fill.setColorAt(1, end_);
    painter.fillPath(path, fill);
}
