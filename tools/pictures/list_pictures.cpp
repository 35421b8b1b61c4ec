/*
 * Builds small icons as painter functions and stores each one under a numbered resource name. A
 * painter is made first and runs later, when DrawPicture hands it a painter for its own image, so
 * it may change pen, brush or transform without disturbing another icon. Coordinates are pixels of
 * the icon's fixed size, and a shape has to be moved by hand if that size changes.
 */
#include "list_pictures.h"

#include <functional>

#include "painting.h"
#include "picture_set.h"

namespace {

using Painter = std::function<void(QPainter &)>;

const QColor Yellow(250, 210, 20), Red(215, 25, 30), StarGold(255, 200, 30);

void PaintStarBadge(QPainter &p, QPointF at, double radius) {
    FillOutlined(p, StarPath(at, radius, radius * 0.45), StarGold, QColor(120, 70, 0), 0.9);
}

// A mark, with the star's badge in its corner when it is a star player's.
Painter Mark(int base, bool star) {
    // The values are captured by copy because the returned function outlives this call.
    return [=](QPainter &p) {
        switch (base) {
        case 1: DrawCard(p, QRectF(4, 2, 8, 12), Red, 8); break;
        case 2: DrawCard(p, QRectF(4, 2, 8, 12), Yellow, 8); break;
        case 3: DrawMedicalCross(p, QRectF(1.5, 1.5, 13, 13)); break;
        case 4:
            // The cards fan out at -12, 0 and 12 degrees, each over the one before; the last box
            // ends at x = 15 of 16.
            for (int i = 0; i < 3; ++i) DrawCard(p, QRectF(1.5 + 3.5 * i, 2 + i * 0.5, 6.5, 10.5), Yellow, -12 + 12 * i);
            break;
        // Base 0 lands here and draws nothing, which leaves just the badge for an available star.
        default: break;
        }
        // Comes last to lie over the mark; centre 11.5 plus radius 4.5 touches the icon's edge at
        // 16.
        if (star) PaintStarBadge(p, QPointF(11.5, 11.5), 4.5);
    };
}

// Morale 1..3 as faces: a frown, a level mouth, a smile.
Painter Face(int morale) {
    return [=](QPainter &p) {
        const QColor skin = morale == 1 ? QColor(230, 80, 60) : morale == 2 ? QColor(245, 200, 40) : QColor(80, 200, 70);
        QPainterPath face;
        face.addEllipse(QPointF(8, 8), 7, 7);
        FillOutlined(p, face, skin, Shade(skin, 0.45), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(5.5, 6), 1.1, 1.4);
        p.drawEllipse(QPointF(10.5, 6), 1.1, 1.4);
        p.setPen(QPen(QColor(30, 30, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are sixteenths of a degree, counter-clockwise from three o'clock. The smile
        // runs from 200 to 340 degrees, the lower part of its ellipse; the frown runs from 20 to
        // 160, the upper part, so its box sits lower to keep the mouth in place.
        if (morale == 2) p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        else p.drawArc(QRectF(4.5, morale == 3 ? 6 : 9.5, 7, 5), morale == 3 ? 200 * 16 : 20 * 16, 140 * 16);
    };
}

// Morale 1..3 as arrows: down, level, up.
Painter MoraleArrow(int morale) {
    return [=](QPainter &p) {
        const QColor colour = morale == 1 ? QColor(220, 50, 40) : morale == 2 ? QColor(240, 180, 20) : QColor(50, 180, 60);
        // Rotation turns about the origin, so the origin is moved to the icon's centre first.
        // Positive angles are clockwise on screen: 90 points the arrow down.
        p.translate(8, 8);
        p.rotate(morale == 1 ? 90 : morale == 2 ? 0 : -90);
        const QPainterPath arrow = ArrowPath(QPointF(-6.5, 0), QPointF(7, 0), 6, 6, 2.5);
        FillOutlined(p, arrow, colour, Shade(colour, 0.45), 1);
    };
}

// The ribbon is painted first so that the disc covers its lower tip. The gradient box matches the
// disc's bounds, which spreads the whole shine across it.
void PaintMedal(QPainter &p, Metal metal) {
    const QPainterPath band = PolygonPath(QPolygonF{QPointF(4, 1), QPointF(9, 10), QPointF(14, 1),
        QPointF(11, 1), QPointF(9, 5), QPointF(7, 1)});
    FillOutlined(p, band, QColor(40, 90, 200), QColor(20, 40, 100), 0.8);
    QPainterPath medal;
    medal.addEllipse(QPointF(9, 14.5), 6, 6);
    FillOutlined(p, medal, MetalGradient(QRectF(3, 8.5, 12, 12), metal), QColor(70, 50, 20), 1);
}

// The text is the number used in the resource name. The list is built once and lives until the
// program ends, so the reference stays valid.
const std::vector<std::pair<QString, Painter>> &PlaceIcons() {
    static const std::vector<std::pair<QString, Painter>> icons = {
        {"0", [](QPainter &p) {
             p.setPen(QPen(QColor(60, 60, 70), 1.3));
             p.drawLine(QPointF(4, 3), QPointF(4, 20));
             const QPainterPath pennant = PolygonPath(QPolygonF{QPointF(4.5, 3.5), QPointF(15, 7.5),
                 QPointF(4.5, 11.5)});
             FillOutlined(p, pennant, QColor(0, 90, 200), QColor(0, 40, 100), 0.8);
         }},
        {"1", [](QPainter &p) { DrawCup(p, QRectF(1, 3, 16, 17), Metal::Gold); }},
        {"2", [](QPainter &p) { PaintMedal(p, Metal::Silver); }},
        {"3", [](QPainter &p) { PaintMedal(p, Metal::Bronze); }},
        {"4", [](QPainter &) {}},
        {"5", [](QPainter &p) { DrawBall(p, QPointF(9, 11), 7); }},
    };
    return icons;
}

void AddMarks(PictureSet &pictures) {
    // The first value is the picture number, the argument of Mark the base shape. Star versions
    // are the base plus 4, so 7 is the injury cross with a badge; 12 is the badge alone.
    const std::pair<int, Painter> marks[] = {
        {0, [](QPainter &) {}}, {1, Mark(1, false)}, {2, Mark(2, false)}, {3, Mark(3, false)},
        {4, Mark(4, false)},     {5, Mark(1, true)},  {7, Mark(3, true)},  {8, Mark(4, true)},
        {12, Mark(0, true)},     {15, [](QPainter &p) { DrawBall(p, QPointF(8, 8), 6.5); }},
    };
    for (const auto &[number, paint] : marks)
        pictures.AddResource(QString("lists/marks/%1.png").arg(number), DrawPicture(16, 16, paint));
}

}  // namespace

void AddListPictures(PictureSet &pictures) {
    AddMarks(pictures);
    for (int morale = 1; morale <= 3; ++morale) {
        pictures.AddResource(QString("lists/morale/%1.png").arg(morale + 7), DrawPicture(16, 16, Face(morale)));
        pictures.AddResource(QString("lists/morale2/%1.png").arg(morale - 1), DrawPicture(16, 16, MoraleArrow(morale)));
    }
    for (const auto &[number, paint] : PlaceIcons())
        pictures.AddResource("lists/places/" + number + ".png", DrawPicture(18, 22, paint));
    // The blank picture is stored as well, so that number 0 names a real resource.
    pictures.AddResource("lists/crest18/0.png", DrawPicture(18, 18, [](QPainter &) {}));
    pictures.AddResource("lists/crest18/1.png", DrawPicture(18, 18, [](QPainter &p) { DrawBall(p, QPointF(9, 9), 7.5); }));
}
