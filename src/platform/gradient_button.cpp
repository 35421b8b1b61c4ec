/*
 * Paints a rounded command button whose face follows its state and whose caption shrinks to fit.
 * Mouse and setter calls just store a value and ask for a repaint; paintEvent then derives the
 * colours from the enabled, hovered and pressed states. It draws the face first, then the caption
 * in the font FitCaption picks, and the focus line last.
 */
#include "platform/gradient_button.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

GradientButton::GradientButton(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

GradientButton::GradientButton(const QString &text, QWidget *parent) : GradientButton(parent) {
    setText(text);
}

void GradientButton::SetColours(const QColor &top, const QColor &bottom) {
    top_ = top;
    bottom_ = bottom;
    update();
}

void GradientButton::SetTextColour(const QColor &colour) {
    text_ = colour;
    update();
}

void GradientButton::SetCornerRadius(int radius) {
    radius_ = radius;
    update();
}

QSize GradientButton::sizeHint() const {
    QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Leaves 12 pixels on the left and right of the caption and 6 above and below.
    return QSize(text.width() + 24, text.height() + 12);
}

void GradientButton::enterEvent(QEnterEvent *event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void GradientButton::leaveEvent(QEvent *event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

namespace {
QColor Greyed(const QColor &colour) {
    int grey = qGray(colour.rgb());
    // The grey is lifted by 15 percent, so a colour of grey value 100 is drawn as 115.
    return QColor(grey, grey, grey).lighter(115);
}
}  // namespace

// Tries one line, then wrapped lines, at each size before going half a point smaller. A 9 point
// font is thus tried at 9, 8.5 and so on down to 6; if even 6 does not fit, it is returned
// unwrapped and the caption may overrun.
FittedCaption FitCaption(const QFont &font, const QString &caption, QSize room) {
    constexpr double Smallest = 6, Step = 0.5;
    QString shown = caption;
    shown.remove(QLatin1Char('&'));  // mnemonic marks are not drawn
    const auto fits = [&](const QFont &f, bool wrapped) {
        const QFontMetrics metrics(f);
        if (!wrapped) return metrics.horizontalAdvance(shown) <= room.width();
        // The test area is ten times the room's height, so the lines can spread out and their true
        // height be compared with the room. The width is checked too, because a single long word
        // cannot wrap.
        const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                 Qt::AlignCenter | Qt::TextWordWrap, shown);
        return lines.width() <= room.width() && lines.height() <= room.height();
    };
    QFont fitted = font;
    for (;;) {
        if (fits(fitted, false)) return {fitted, false};
        if (fits(fitted, true)) return {fitted, true};
        // A font sized in pixels is left as it is: its size is the screen's own choice.
        if (fitted.pointSizeF() - Step < Smallest) return {fitted, false};
        // A font sized in pixels reports a point size of -1 and has already returned above, so
        // this works on real point sizes.
        fitted.setPointSizeF(fitted.pointSizeF() - Step);
    }
}

void GradientButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor top = top_, bottom = bottom_;
    if (!isEnabled()) {
        top = Greyed(top);
        bottom = Greyed(bottom);
    } else if (hovered_ && !isDown()) {
        top = top.lighter(118);
        bottom = bottom.lighter(118);
    }
    // Swapped after the state colours are chosen, so a pressed button shows its own gradient
    // upside down, without the hover light.
    if (isDown()) std::swap(top, bottom);
    // Half a pixel in on each side puts the one-pixel outline on pixel centres, where smoothing
    // does not blur it or push it past the widget's edge.
    QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(face, radius_, radius_);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(0.5, top.darker(104));
    gradient.setColorAt(1, bottom);
    painter.fillPath(outline, gradient);
    // A thin light line under the top edge gives the face its glassy look.
    painter.setPen(QPen(QColor(255, 255, 255, isDown() ? 30 : 90), 1));
    painter.drawLine(QPointF(face.left() + radius_, face.top() + 1.5),
                     QPointF(face.right() - radius_, face.top() + 1.5));
    painter.setPen(QPen(bottom.darker(150), 1));
    painter.drawPath(outline);
    painter.setPen(isEnabled() ? text_ : QColor(235, 235, 235));
    constexpr int CaptionMargin = 3;  // each side, clear of the rounded edge
    // A button of 100 by 30 leaves the caption 94 by 28.
    const FittedCaption caption = FitCaption(font(), text(), size() - QSize(2 * CaptionMargin, 2));
    painter.setFont(caption.font);
    QRect textRect = rect();
    // The caption moves a pixel right and down with the press.
    if (isDown()) textRect.translate(1, 1);
    // The wrap flag must match what FitCaption measured, or the text would break differently from
    // the fitted size. The original text is drawn, as the mnemonic flag deals with its marks.
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic | (caption.wrapped ? Qt::TextWordWrap : 0),
                     text());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(3, 3, -3, -3), radius_ - 2, radius_ - 2);
    }
}
