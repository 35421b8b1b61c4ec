/*
 * Tests where the left button was released against the label's own box, then passes the event on
 * to QLabel.
 */
#include "platform/picture_label.h"

#include <QMouseEvent>

PictureLabel::PictureLabel(QWidget *parent) : QLabel(parent) {
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
