/*
 * Keeps a table that pairs each icon's name with the function that paints it, and runs through it
 * to add one picture per entry. A new icon therefore needs only a new entry. The paint functions
 * use pixel coordinates of the 14 x 15 icon directly, so a change of size means adjusting them
 * all.
 */
#include "event_icons.h"

#include <functional>

#include "painting.h"
#include "picture_set.h"

namespace {

const QColor Yellow(250, 210, 20), Red(215, 25, 30);

void PaintArrow(QPainter &p, double x, bool up, QColor colour) {
    const QPointF top(x, 1.5), bottom(x, 13.5);
    // Both directions use the same two points; swapping start and end turns the arrow round.
    FillOutlined(p, ArrowPath(up ? bottom : top, up ? top : bottom, 5, 3.5, 1.4), colour, Shade(colour, 0.4), 0.8);
}

struct EventIcon {
    const char *name;
    std::function<void(QPainter &)> paint;
};

const std::vector<EventIcon> &EventIcons() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<EventIcon> icons = {
        {"i_gol", [](QPainter &p) { DrawBall(p, QPointF(7, 7.5), 6.2); }},
        // A goal that counts for the other side: the ball with a red stroke across.
        {"i_golv", [](QPainter &p) {
             DrawBall(p, QPointF(7, 7.5), 6.2);
             // The wider white stroke goes first and leaves a rim of 0.7 on both sides of the red
             // one, setting it off from the ball.
             p.setPen(QPen(QColor(255, 255, 255), 3.4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(2.5, 12.5), QPointF(11.5, 2.5));
             p.setPen(QPen(Red, 2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(2.5, 12.5), QPointF(11.5, 2.5));
         }},
        {"i_ca", [](QPainter &p) { DrawCard(p, QRectF(3, 1.5, 8, 12), Yellow, 8); }},
        {"i_cv", [](QPainter &p) { DrawCard(p, QRectF(3, 1.5, 8, 12), Red, 8); }},
        {"i_cacv", [](QPainter &p) {
             // The red card is painted second and covers part of the yellow one.
             DrawCard(p, QRectF(1, 1, 7.5, 11), Yellow, -10);
             DrawCard(p, QRectF(5.5, 3, 7.5, 11), Red, 10);
         }},
        {"i_ct", [](QPainter &p) { DrawMedicalCross(p, QRectF(0.5, 1, 13, 13)); }},
        {"i_sub", [](QPainter &p) {
             PaintArrow(p, 4, true, QColor(40, 190, 60));
             PaintArrow(p, 10, false, Red);
         }},
    };
    return icons;
}

}  // namespace

void AddEventIcons(PictureSet &pictures) {
    for (const EventIcon &icon : EventIcons())
        pictures.AddResource(QString("icons/%1.png").arg(icon.name), DrawPicture(EventIconWidth, EventIconHeight, icon.paint));
}
