/*
 * Draws the cursors and adds them to the picture set, each with its hot spot stored inside the
 * image. The drawing and the hot spot are given separately in AddCursors, so moving the tip of the
 * arrow or the finger means changing the matching point there too.
 */
#include "cursors.h"

#include <QPoint>

#include "painting.h"
#include "picture_set.h"
#include "shirts.h"

namespace {

// The usual arrow, its tip at (1, 1).
QPainterPath ArrowPath() {
    const QPainterPath arrow = PolygonPath(QPolygonF{QPointF(1, 1), QPointF(1, 17), QPointF(5, 13),
        QPointF(8, 20), QPointF(11, 19), QPointF(8, 12), QPointF(13, 12)});
    return arrow;
}

void PaintArrow(QPainter &p) { FillOutlined(p, ArrowPath(), Qt::white, Qt::black, 1.2); }

// A pointing hand, the tip of the finger at (9, 1).
void PaintHand(QPainter &p) {
    QPainterPath hand;
    // The fingers overlap the palm; the default odd-even rule would leave holes there, as between
    // 12 and 15 on the first finger.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(7, 1, 5, 14), 2.5, 2.5);
    hand.addRoundedRect(QRectF(11.5, 8, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(15.5, 9, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(19.5, 10.5, 4.5, 8.5), 2.2, 2.2);
    hand.addRoundedRect(QRectF(7, 12, 17, 12), 4, 4);
    QPainterPath thumb;
    thumb.moveTo(7.5, 16);
    thumb.lineTo(3, 13.5);
    thumb.cubicTo(1, 12.8, 0.5, 15.5, 2.5, 17);
    thumb.lineTo(8, 23);
    thumb.closeSubpath();
    // Uniting the parts leaves one outer contour, so no black lines run across the hand where they
    // overlap.
    FillOutlined(p, hand.united(thumb), Qt::white, Qt::black, 1.2);
}

QImage DragCursor(ShirtKind kind, bool moveMark) {
    return DrawPicture(CursorSize, CursorSize, [=](QPainter &p) {
        PaintSmallShirt(p, QRectF(11, 13, 20, 17), kind);
        if (moveMark) {
            // The plus is centred on (21, 21.5), the middle of the shirt's box.
            p.setPen(QPen(QColor(255, 230, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(21, 15.5), QPointF(21, 27.5));
            p.drawLine(QPointF(15, 21.5), QPointF(27, 21.5));
        }
        // Painted last, so the arrow stays on top where the shirt reaches under it.
        PaintArrow(p);
    });
}

void AddCursor(PictureSet &pictures, int number, QImage image, QPoint hotSpot) {
    // The image is passed by value, so the text key is set on this function's own copy; (9, 1) is
    // stored as "9,1".
    image.setText("hotspot", QString("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
    pictures.AddResource(QString("cursors/cursor%1.png").arg(number), image);
}

}  // namespace

void AddCursors(PictureSet &pictures) {
    AddCursor(pictures, 0, DragCursor(ShirtKind::Starter, true), QPoint(1, 1));
    AddCursor(pictures, 1, DragCursor(ShirtKind::Starter, false), QPoint(1, 1));
    AddCursor(pictures, 2, DragCursor(ShirtKind::Goalkeeper, false), QPoint(1, 1));
    AddCursor(pictures, 3, DragCursor(ShirtKind::Substitute, false), QPoint(1, 1));
    AddCursor(pictures, 5, DrawPicture(CursorSize, CursorSize, PaintHand), QPoint(9, 1));
}
