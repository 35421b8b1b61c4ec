#pragma once
// A drag as the player's mouse makes it: the button pressed over one control, the mouse moved in
// steps and let go over another, all sent to the window so that Qt delivers them as it delivers a
// real mouse's (the pressed control keeps the mouse until the button is let go).
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

// `midway` runs with the button still down, the mouse over the target.
inline void DragWithMouse(QWidget *from, QPoint fromPoint, QWidget *to, QPoint toPoint,
                          const std::function<void()> &midway = {}) {
    QWindow *window = from->window()->windowHandle();
    const QPoint start = window->mapFromGlobal(from->mapToGlobal(fromPoint));
    const QPoint end = window->mapFromGlobal(to->mapToGlobal(toPoint));
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    constexpr int Steps = 5;
    for (int k = 1; k <= Steps; ++k) QTest::mouseMove(window, start + (end - start) * k / Steps);
    if (midway) midway();
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

inline void DragWithMouse(QWidget *from, QWidget *to) {
    DragWithMouse(from, from->rect().center(), to, to->rect().center());
}

// The window as it looks with a cursor drawn at a point of it (a grab shows no cursor).
inline QImage GrabWithCursor(QWidget *window, const QCursor &cursor, QPoint at) {
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    const QPixmap picture = cursor.pixmap();
    if (!picture.isNull()) painter.drawPixmap(at - cursor.hotSpot(), picture);
    return shot;
}
