/*
 * Paints a single figure from fixed pixel coordinates, back to front: shadow, legs, body, head and
 * ball. Later parts cover the joins of earlier ones, so the order of the calls matters.
 * Neighbouring parts share or overlap joint positions, and moving one means moving its neighbour
 * too.
 */
#include "footballer.h"

#include <QPolygonF>

#include "painting.h"
#include "picture_set.h"

namespace {

const QColor Skin(226, 170, 125), Shirt(30, 80, 200), Shorts(245, 245, 245), Socks(30, 80, 200),
    Boot(25, 25, 25), Outline(20, 20, 30);

// A limb as a thick round-ended line with a dark edge.
void Limb(QPainter &p, const QPolygonF &joints, double width, QColor colour) {
    // The dark line is 3 wider than the coloured one, leaving an edge of 1.5 on each side. The pen
    // and brush stay changed afterwards.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(joints);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(joints);
}

// Shin and thigh meet at the same knee point, (73, 136) and (114, 122), so the round caps close
// the joint.
void PaintLegs(QPainter &p) {
    // Standing leg: thigh in the shorts, shin in the sock, then the boot.
    Limb(p, QPolygonF() << QPointF(76, 110) << QPointF(73, 136), 15, Skin);
    Limb(p, QPolygonF() << QPointF(73, 136) << QPointF(71, 160), 12, Socks);
    Limb(p, QPolygonF() << QPointF(66, 165) << QPointF(84, 166), 8, Boot);
    // Kicking leg, swung forward to the ball.
    Limb(p, QPolygonF() << QPointF(90, 108) << QPointF(114, 122), 15, Skin);
    Limb(p, QPolygonF() << QPointF(114, 122) << QPointF(133, 113), 12, Socks);
    Limb(p, QPolygonF() << QPointF(132, 110) << QPointF(142, 104), 8, Boot);
}

void PaintBody(QPainter &p) {
    // The far arm comes first so that the shirt hides its shoulder; the near arm is drawn last,
    // over the shirt.
    Limb(p, QPolygonF() << QPointF(64, 56) << QPointF(46, 76) << QPointF(38, 94), 9, Skin);
    const QPainterPath shorts = PolygonPath(QPolygonF{QPointF(68, 96), QPointF(98, 96), QPointF(102, 116),
        QPointF(86, 118), QPointF(83, 110), QPointF(80, 120), QPointF(64, 118)});
    FillOutlined(p, shorts, Shorts, Outline, 1.5);
    const QPainterPath shirt = PolygonPath(QPolygonF{QPointF(62, 50), QPointF(100, 48), QPointF(106, 64),
        QPointF(97, 66), QPointF(96, 100), QPointF(68, 101), QPointF(66, 66), QPointF(56, 62)});
    QLinearGradient cloth(62, 0, 106, 0);
    cloth.setColorAt(0, Shade(Shirt, 0.8));
    cloth.setColorAt(0.5, Shade(Shirt, 1.2));
    cloth.setColorAt(1, Shade(Shirt, 0.75));
    FillOutlined(p, shirt, cloth, Outline, 1.5);
    // Slightly see-through, so the shading of the cloth still shows in the stripe.
    p.fillRect(QRectF(79, 52, 6, 48), QColor(255, 255, 255, 200));
    Limb(p, QPolygonF() << QPointF(102, 58) << QPointF(120, 64) << QPointF(130, 50), 9, Skin);
}

void PaintHead(QPainter &p) {
    QPainterPath head;
    head.addEllipse(QPointF(82, 33), 13, 14);
    FillOutlined(p, head, Skin, Outline, 1.5);
    QPainterPath hair;
    hair.moveTo(69, 31);
    hair.cubicTo(68, 15, 96, 14, 95, 29);
    // The second curve returns to the starting point, which closes the hair.
    hair.cubicTo(88, 23, 78, 23, 69, 31);
    FillOutlined(p, hair, QColor(50, 30, 20), Outline, 1);
    // The neck goes over both the chin and the collar, hiding the gap between them.
    Limb(p, QPolygonF() << QPointF(82, 46) << QPointF(82, 50), 7, Skin);
}

}  // namespace

void AddFootballer(PictureSet &pictures) {
    pictures.AddResource("pictures/footballer.png", DrawPicture(FootballerWidth, FootballerHeight, [](QPainter &p) {
        QPainterPath shadow;
        shadow.addEllipse(QPointF(86, 169), 58, 6);
        p.fillPath(shadow, QColor(0, 0, 0, 70));
        PaintLegs(p);
        PaintBody(p);
        PaintHead(p);
        // With radius 11 and a rim about 1 wide the ball ends at x = 160.5, just inside the 161
        // pixel width.
        DrawBall(p, QPointF(149, 98), 11);
    }));
}
