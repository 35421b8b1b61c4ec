/*
 * Turns clicks on two stacked arrow buttons into one signal, true for up and false for down, and
 * refits both buttons whenever the widget is resized.
 */
#include "platform/up_down.h"

#include <QToolButton>

UpDown::UpDown(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName("up");
    down_->setObjectName("down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

void UpDown::resizeEvent(QResizeEvent *) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // An odd height gives its spare pixel to the lower button: 21 becomes 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}
