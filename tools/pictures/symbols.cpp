/*
 * Draws small vector symbols with QPainter on a 24 x 24 grid that is fitted to the caller's box.
 * PaintSymbol saves the painter, moves and scales it so that the grid covers a centred square,
 * runs the drawing for the requested symbol and restores the painter. The drawing routines can
 * therefore use plain grid coordinates, and the pens and brushes they leave set do not reach the
 * caller. Shapes are layered, so within a routine the order of the calls decides what stays
 * visible.
 */
#include "symbols.h"

#include <QtMath>
#include <cmath>

#include "painting.h"

namespace {

const QColor Ink(25, 30, 40);

// Every symbol is drawn on a 24 x 24 grid; the painter is scaled to the box.
void Gear(QPainter &p) {
    // Teeth and body overlap, so the winding rule is needed to count the overlaps as filled; the
    // odd-even default would punch them out.
    QPainterPath gear;
    gear.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRect(QRectF(-2.2, -11, 4.4, 6));
        // The transform applies to points in reverse order of the calls: the tooth is first turned
        // about the origin, then moved to the centre (12, 12). Its inner end lies 5 from the
        // centre, well inside the body's radius of 7.5, so no gap can show.
        gear.addPath(QTransform().translate(12, 12).rotate(i * 45).map(tooth));
    }
    gear.addEllipse(QPointF(12, 12), 7.5, 7.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 3, 3);
    // simplified() merges teeth and body into one outline, otherwise the ink would also trace the
    // edges hidden inside. The hole is subtracted afterwards, so the background shows through it.
    FillOutlined(p, gear.simplified().subtracted(hole), QColor(190, 196, 206), Ink, 1.2);
}

void Calendar(QPainter &p) {
    QPainterPath page;
    page.addRoundedRect(QRectF(3, 4, 18, 17), 2, 2);
    FillOutlined(p, page, Qt::white, Ink, 1.2);
    // Inset by 0.6, half the 1.2 outline, so the red header meets the ink without covering it: 3 +
    // 0.6 on the left and 21 - 0.6 on the right.
    p.fillRect(QRectF(3.6, 4.6, 16.8, 4.5), QColor(210, 40, 40));
    // Twelve day marks. The last one starts at x = 5.5 + 3 * 3.6 = 16.3 and y = 11 + 2 * 3.2 =
    // 17.4 and ends at (18.5, 19.4), inside the page that ends at (21, 21).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(QRectF(5.5 + col * 3.6, 11 + row * 3.2, 2.2, 2), QColor(90, 90, 100));
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 6));
    p.drawLine(QPointF(16, 2.5), QPointF(16, 6));
}

void Money(QPainter &p) {
    // Counting down paints the highest coin first (i = 3, y = 3.4) and the lowest last (i = 0, y =
    // 13), so each coin overlaps the one above it. All share one gradient box, so the shading does
    // not start afresh per coin.
    for (int i = 3; i >= 0; --i) {
        QPainterPath coin;
        coin.addEllipse(QRectF(3, 13 - i * 3.2, 13, 6));
        FillOutlined(p, coin, MetalGradient(QRectF(3, 0, 13, 24), Metal::Gold), QColor(120, 80, 0), 1);
    }
    QPainterPath note;
    note.addRoundedRect(QRectF(11, 10, 11, 12), 1.5, 1.5);
    FillOutlined(p, note, QColor(90, 180, 90), QColor(20, 80, 30), 1);
    p.setPen(QPen(QColor(20, 80, 30), 1.4));
    p.drawLine(QPointF(16.5, 12), QPointF(16.5, 20));
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. This arc
    // runs from 30 to 270 degrees and ends at its bottom centre, y = 16.2; the next runs from 210
    // to 450 and ends at its top centre, y = 16. They meet on the vertical stroke and form a
    // dollar sign.
    p.drawArc(QRectF(14, 13, 5, 3.2), 30 * 16, 240 * 16);
    p.drawArc(QRectF(14, 16, 5, 3.2), 210 * 16, 240 * 16);
}

void Table(QPainter &p) {
    QPainterPath board;
    board.addRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    FillOutlined(p, board, Qt::white, Ink, 1.2);
    const QColor rows[] = {{40, 170, 70}, {200, 220, 240}, {200, 220, 240}, {220, 60, 50}};
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(5, 5.5 + i * 3.8, 14, 2.6), rows[i]);
}

void Stadium(QPainter &p) {
    QPainterPath bowl;
    bowl.moveTo(2, 10);
    bowl.quadTo(12, 4, 22, 10);
    bowl.lineTo(22, 17);
    bowl.quadTo(12, 23, 2, 17);
    bowl.closeSubpath();
    FillOutlined(p, bowl, QColor(170, 176, 190), Ink, 1.2);
    QPainterPath pitch;
    pitch.addEllipse(QRectF(6, 10, 12, 6));
    FillOutlined(p, pitch, QColor(60, 170, 70), QColor(20, 90, 30), 0.8);
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(4, 9), QPointF(4, 4));
    p.drawLine(QPointF(20, 9), QPointF(20, 4));
    p.fillRect(QRectF(2.5, 2.5, 3, 2), QColor(255, 240, 150));
    p.fillRect(QRectF(18.5, 2.5, 3, 2), QColor(255, 240, 150));
}

// Draws a shield with a pale vertical stripe, 30 % of the box wide: 4.8 units for a box of 16. The
// box is in grid units, so a caller can place several shields in one symbol.
void ShieldAt(QPainter &p, const QRectF &box, QColor colour) {
    const QPainterPath shield = ShieldPath(box);
    FillOutlined(p, shield, colour, Ink, 1.2);
    p.save();
    // The clip trims the rectangular stripe to the shield's curved edge. It replaces the painter's
    // current clip, so the surrounding save and restore are needed to keep it from cutting off
    // whatever is drawn next.
    p.setClipPath(shield);
    p.fillRect(QRectF(box.center().x() - box.width() * 0.15, box.top(), box.width() * 0.3, box.height()), QColor(255, 255, 255, 200));
    p.restore();
}

void Magnifier(QPainter &p) {
    // The handle comes before the lens because it starts about 6.4 from the lens centre, inside
    // the radius of 7; the lens and its rim then cover the joint.
    p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    QPainterPath lens;
    lens.addEllipse(QPointF(10, 10), 7, 7);
    FillOutlined(p, lens, QColor(190, 225, 255, 220), Ink, 2);
}

void Coach(QPainter &p) {
    QPainterPath body;
    body.moveTo(4, 22);
    body.quadTo(4, 13, 12, 13);
    body.quadTo(20, 13, 20, 22);
    body.closeSubpath();
    FillOutlined(p, body, QColor(50, 60, 90), Ink, 1.2);
    const QPainterPath tie = PolygonPath(QPolygonF{QPointF(12, 14), QPointF(13.5, 19), QPointF(12, 21),
        QPointF(10.5, 19)});
    p.fillPath(tie, QColor(200, 30, 40));
    QPainterPath head;
    head.addEllipse(QPointF(12, 8), 4.5, 5);
    FillOutlined(p, head, QColor(230, 180, 140), Ink, 1.2);
}

void Mail(QPainter &p) {
    QPainterPath envelope;
    envelope.addRoundedRect(QRectF(2, 5, 20, 14), 1.5, 1.5);
    FillOutlined(p, envelope, QColor(250, 248, 235), Ink, 1.2);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(2.5, 5.5) << QPointF(12, 13) << QPointF(21.5, 5.5));
}

void Palette(QPainter &p) {
    QPainterPath board;
    board.addEllipse(QRectF(2, 4, 20, 16));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(15, 15), 2.5, 2.5);
    // Subtracting the thumb hole leaves it unpainted, so it shows whatever lies behind the symbol
    // instead of a fixed colour.
    FillOutlined(p, board.subtracted(thumb), QColor(225, 190, 140), Ink, 1.2);
    const QColor paints[] = {{220, 40, 40}, {250, 210, 20}, {30, 90, 210}, {40, 170, 70}};
    const QPointF at[] = {{7, 8.5}, {12, 7.5}, {17, 9}, {7, 14}};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(paints[i]);
        p.drawEllipse(at[i], 2, 2);
    }
}

void HeadToHead(QPainter &p) {
    // The boxes end at x = 11 and start at x = 13, so these shields stand apart, unlike those of
    // Symbol::Shields, which overlap by 2 units.
    ShieldAt(p, QRectF(1, 4, 10, 13), QColor(30, 90, 200));
    ShieldAt(p, QRectF(13, 7, 10, 13), QColor(210, 40, 40));
}

void Whistle(QPainter &p) {
    QPainterPath whistle;
    // As with the gear, the winding rule and simplified() join two overlapping shapes into one
    // silhouette with no inner outline.
    whistle.setFillRule(Qt::WindingFill);
    whistle.addEllipse(QRectF(3, 9, 12, 12));
    whistle.addRoundedRect(QRectF(9, 9, 13, 5), 1.5, 1.5);
    FillOutlined(p, whistle.simplified(), MetalGradient(QRectF(3, 9, 19, 12), Metal::Silver), Ink, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(9, 15), 1.8, 1.8);
    p.setPen(QPen(QColor(200, 30, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 2, 10, 12), 30 * 16, 120 * 16);
}

void History(QPainter &p) {
    QPainterPath face;
    face.addEllipse(QPointF(12, 12), 9.5, 9.5);
    FillOutlined(p, face, Qt::white, Ink, 1.4);
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(12, 6));
    p.drawLine(QPointF(12, 12), QPointF(16, 14));
}

void Statistics(QPainter &p) {
    const double heights[] = {7, 13, 10, 17};
    const QColor colours[] = {{40, 120, 220}, {40, 170, 70}, {250, 190, 20}, {220, 60, 50}};
    for (int i = 0; i < 4; ++i) {
        QPainterPath bar;
        // y grows downwards, so each bar starts at 21 minus its height: the tallest, 17, reaches
        // up to y = 4. A step of 4.8 with a width of 3.6 leaves gaps of 1.2.
        bar.addRect(QRectF(3 + i * 4.8, 21 - heights[i], 3.6, heights[i]));
        FillOutlined(p, bar, colours[i], Ink, 0.8);
    }
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
}

void Transfers(QPainter &p) {
    // Exchanging the two end points is all that turns the arrow round; both directions share the
    // same proportions.
    auto arrow = [&](double y, bool right, QColor colour) {
        const QPointF left(2, y), rightEnd(22, y);
        FillOutlined(p, ArrowPath(right ? left : rightEnd, right ? rightEnd : left, 7, 5, 2), colour, Ink, 1);
    };
    arrow(7, true, QColor(40, 170, 70));
    arrow(17, false, QColor(220, 60, 50));
}

void Book(QPainter &p) {
    QPainterPath cover;
    cover.addRoundedRect(QRectF(4, 2.5, 16, 19), 1.5, 1.5);
    FillOutlined(p, cover, QColor(140, 40, 40), Ink, 1.2);
    p.fillRect(QRectF(6.5, 2.5, 1.5, 19), QColor(90, 20, 20));
    p.fillRect(QRectF(9.5, 6, 8, 3), QColor(240, 200, 60));
}

}  // namespace

void PaintSymbol(QPainter &painter, Symbol symbol, const QRectF &box) {
    const double side = std::min(box.width(), box.height());
    painter.save();
    // The translation must come before the scaling, as its offsets are in the caller's units. For
    // a box of 32 x 26 the side is 26, the square starts 3 from the left edge, and one grid unit
    // becomes 26 / 24 units.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24, side / 24);
    // There is no default case: a new Symbol without its own case here would paint nothing.
    switch (symbol) {
    case Symbol::Gear: Gear(painter); break;
    case Symbol::Calendar: Calendar(painter); break;
    case Symbol::Money: Money(painter); break;
    case Symbol::Table: Table(painter); break;
    case Symbol::Stadium: Stadium(painter); break;
    case Symbol::Shield: ShieldAt(painter, QRectF(4, 2, 16, 20), QColor(30, 90, 200)); break;
    case Symbol::Magnifier: Magnifier(painter); break;
    case Symbol::Coach: Coach(painter); break;
    case Symbol::Cup: DrawCup(painter, QRectF(2, 2, 20, 20), Metal::Gold); break;
    case Symbol::Ball: DrawBall(painter, QPointF(12, 12), 9.5); break;
    case Symbol::Shields:
        ShieldAt(painter, QRectF(1, 2, 12, 16), QColor(210, 40, 40));
        ShieldAt(painter, QRectF(11, 6, 12, 16), QColor(30, 90, 200));
        break;
    case Symbol::Mail: Mail(painter); break;
    case Symbol::Palette: Palette(painter); break;
    case Symbol::HeadToHead: HeadToHead(painter); break;
    case Symbol::Whistle: Whistle(painter); break;
    case Symbol::History: History(painter); break;
    case Symbol::Statistics: Statistics(painter); break;
    case Symbol::Transfers: Transfers(painter); break;
    case Symbol::Book: Book(painter); break;
    }
    painter.restore();
}
