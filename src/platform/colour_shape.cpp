#include "platform/colour_shape.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include "platform/modal_runner.h"

ColourShape::ColourShape(QWidget *parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ColourShape::SetColour(const QColor &colour) {
    colour_ = colour;
    update();
}

void ColourShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourShape::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    QColorDialog dialog(colour_, window());
    dialog.setObjectName("ColorDialog1");
    // The dialog runs through the game's modal runner, so a test answers it as a player would.
    if (RunModal(dialog) != QDialog::Accepted) return;
    SetColour(dialog.currentColor());
    emit colourChosen(colour_);
}
