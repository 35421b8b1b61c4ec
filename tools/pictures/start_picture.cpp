/*
 * Paints the start menu's picture from back to front in a single DrawPicture call, so the order of
 * the calls in AddStartPicture is the order of depth. The layers meet at the shared heights
 * StandTop and PitchTop, and the plates are built from the menu rectangles at the top of the code.
 * One random generator, seeded from a fixed name, runs through the sky and then the stand. Adding
 * or removing a draw in PaintSky therefore changes the colours of the crowd as well.
 */
#include "start_picture.h"

#include <QtMath>
#include <cmath>

#include "common/seeded.h"
#include "fonts.h"
#include "painting.h"
#include "picture_set.h"

namespace {

// The start menu's hot areas (left, top, right, bottom; right and bottom outside).
const QRect MenuAreas[] = {QRect(QPoint(51, 154), QPoint(224, 180)), QRect(QPoint(51, 187), QPoint(224, 219)),
                           QRect(QPoint(51, 225), QPoint(224, 257))};
const QRect ExitArea(QPoint(489, 347), QPoint(547, 362));
const QRect WebArea(QPoint(64, 330), QPoint(202, 344));
// The language prompt (384, 24) and the 145-pixel combo below it at (368, 40).
const QRectF LanguagePanel(360, 17, 162, 50);

constexpr double StandTop = 128, PitchTop = 272;
// The point lies above PitchTop, so what converges on it is cut off by the pitch's clip before it
// meets.
const QPointF VanishingPoint(280, 150);
// LightAt uses these positions too, so moving a lamp also moves the bright part of the crowd.
const double LampX[] = {16, 545};

void PaintSky(QPainter &p, Seeded &rng) {
    QLinearGradient sky(0, 0, 0, PitchTop);
    sky.setColorAt(0, QColor(3, 6, 22));
    sky.setColorAt(0.6, QColor(14, 30, 66));
    sky.setColorAt(1, QColor(30, 52, 96));
    p.fillRect(QRectF(0, 0, StartPictureWidth, PitchTop), sky);
    for (int i = 0; i < 90; ++i) {
        // Stars stay at least 4 pixels above StandTop.
        const QPointF at(rng.Between(0, StartPictureWidth), rng.Between(0, StandTop - 4));
        const int shine = 120 + rng.Below(135);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 235, shine));
        const double r = rng.Chance(0.1) ? 1.1 : 0.6;
        p.drawEllipse(at, r, r);
    }
}

void PaintFloodlight(QPainter &p, double x) {
    QRadialGradient glow(QPointF(x, 20), 90);
    glow.setColorAt(0, QColor(255, 255, 230, 150));
    glow.setColorAt(0.25, QColor(200, 220, 255, 60));
    glow.setColorAt(1, QColor(120, 160, 255, 0));
    // The glow fades to nothing 90 pixels from its centre, so this rectangle cuts off no visible
    // light at the sides or below.
    p.fillRect(QRectF(x - 90, 0, 180, 120), glow);
    QPolygonF beam;
    beam << QPointF(x - 8, 28) << QPointF(x + 8, 28) << VanishingPoint + QPointF(x < 280 ? 40 : -40, 200)
         << VanishingPoint + QPointF(x < 280 ? -120 : 120, 200);
    QLinearGradient light(QPointF(x, 28), VanishingPoint + QPointF(0, 200));
    light.setColorAt(0, QColor(255, 255, 220, 55));
    light.setColorAt(1, QColor(255, 255, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(beam);
    p.setPen(QPen(QColor(50, 56, 70), 3));
    // The mast is drawn down to the pitch, and the stand painted later hides its lower part; this
    // way no gap can open under the curved roof.
    p.drawLine(QPointF(x, 30), QPointF(x, PitchTop));
    const QRectF bank(x - 14, 10, 28, 18);
    p.fillRect(bank, QColor(40, 44, 56));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 240));
            // Four columns 6.3 apart put the lamps between 2.2 and 25.7 of the bank's 28 pixels.
            p.drawEllipse(QPointF(bank.left() + 4.5 + col * 6.3, bank.top() + 5 + row * 8), 2.3, 2.3);
        }
}

// How brightly the floodlights fall on a point of the stand.
double LightAt(QPointF at) {
    double light = 0.35;
    // Only the horizontal distance counts, and both lamps add up over a floor of 0.35. At x 280
    // each gives about 0.09, a total near 0.52; right under a lamp the total is about 0.82.
    for (double x : LampX) light += 0.45 * std::exp(-std::abs(at.x() - x) / 160.0);
    return std::min(1.0, light);
}

void PaintStand(QPainter &p, Seeded &rng) {
    QPainterPath stand;
    stand.moveTo(0, StandTop + 10);
    // The control point lies 22 pixels above the ends, and the curve rises half of that, from y
    // 138 at the sides to 127 in the middle.
    stand.quadTo(StartPictureWidth / 2.0, StandTop - 12, StartPictureWidth, StandTop + 10);
    stand.lineTo(StartPictureWidth, PitchTop);
    stand.lineTo(0, PitchTop);
    stand.closeSubpath();
    p.fillPath(stand, QColor(22, 24, 34));
    p.save();
    // The rows start at y 132, above the roof's ends at 138, so the clip has to trim them there.
    p.setClipPath(stand);
    const QColor shirts[] = {{200, 30, 40}, {230, 230, 230}, {30, 70, 170}, {240, 200, 40}, {60, 60, 70}};
    // Each row starts at a different offset so that the spectators do not line up in columns: at y
    // 132, 92.4 modulo 3 is 2.4 and the row starts at x 3.4.
    for (double y = StandTop + 4; y < PitchTop - 14; y += 3.2)
        for (double x = 1 + std::fmod(y * 0.7, 3.0); x < StartPictureWidth; x += 3.4) {
            QColor c = shirts[rng.Below(5)];
            // Light and random factor multiply to about 0.65 at most, so a shirt colour is only
            // ever darkened.
            c = Shade(c, LightAt({x, y}) * rng.Between(0.35, 0.8));
            p.fillRect(QRectF(x, y, 2.4, 2.2), c);
        }
    // The clip goes before the roof line, which would otherwise lose its upper half.
    p.restore();
    p.setPen(QPen(QColor(70, 76, 96), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    // This repeats the top curve of `stand`; the two must change together or the line leaves the
    // edge.
    roof.moveTo(0, StandTop + 10);
    roof.quadTo(StartPictureWidth / 2.0, StandTop - 12, StartPictureWidth, StandTop + 10);
    p.drawPath(roof);
}

void PaintBoards(QPainter &p) {
    const QColor boards[] = {{20, 90, 170}, {190, 30, 40}, {240, 190, 30}, {20, 130, 70}};
    for (int i = 0; i < 8; ++i) {
        // Eight boards of 70.125 span 561 pixels and end exactly at PitchTop, where the grass
        // begins.
        const QRectF board(i * 70.125, PitchTop - 12, 70.125, 12);
        p.fillRect(board, Shade(boards[i % 4], 0.85));
        p.fillPath(CentredText("QUORVANEL", 8, FontStyle::Bold, board), QColor(255, 255, 255, 220));
    }
}

void PaintPitch(QPainter &p) {
    const QRectF pitch(0, PitchTop, StartPictureWidth, StartPictureHeight - PitchTop);
    QLinearGradient grass(pitch.topLeft(), pitch.bottomLeft());
    grass.setColorAt(0, QColor(40, 120, 50));
    grass.setColorAt(1, QColor(20, 80, 30));
    p.fillRect(pitch, grass);
    p.save();
    // The stripes below start at y 150, over the stand, and run on to y 600, so the clip must hold
    // them to the grass.
    p.setClipRect(pitch);
    // Mowing stripes run towards the far end of the ground.
    for (int i = -14; i < 14; i += 2) {
        // Only even values of i are used, so a gap as wide as a stripe follows each one. A stripe
        // widens from 4 pixels at y 150 to 70 at y 600.
        QPolygonF stripe;
        stripe << VanishingPoint + QPointF(i * 4.0, 0) << VanishingPoint + QPointF((i + 1) * 4.0, 0)
               << QPointF(VanishingPoint.x() + (i + 1) * 70.0, 600) << QPointF(VanishingPoint.x() + i * 70.0, 600);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPolygon(stripe);
    }
    p.setPen(QPen(QColor(235, 245, 235, 190), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, PitchTop + 8), QPointF(StartPictureWidth, PitchTop + 8));
    p.drawLine(QPointF(VanishingPoint.x() + 7, PitchTop + 8), QPointF(VanishingPoint.x() + 60, StartPictureHeight));
    p.drawEllipse(QPointF(VanishingPoint.x() + 28, 318), 86, 26);
    p.restore();
    // The shadow goes under the ball, so it is painted first, with its centre 6 pixels to the
    // right of the ball's and 18 below it.
    QRadialGradient shadow(QPointF(458, 340), 20);
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(430, 325, 56, 30), shadow);
    DrawBall(p, QPointF(452, 322), 17);
}

void PaintTitle(QPainter &p) {
    const QPainterPath name = TextPath("QUORVANEL", 54, FontStyle::CondensedBold).translated(38, 92);
    // The gradient is in picture coordinates, not relative to the text, so it must move along with
    // the title.
    QLinearGradient gold(0, 50, 0, 92);
    gold.setColorAt(0, QColor(255, 246, 190));
    gold.setColorAt(0.5, QColor(242, 190, 50));
    gold.setColorAt(1, QColor(170, 110, 10));
    p.fillPath(name.translated(3, 3), QColor(0, 0, 0, 140));
    FillHaloed(p, name, gold, QColor(40, 20, 0), 4);
    const QPainterPath year = TextPath("2010", 30, FontStyle::Bold);
    // Aligns the right edges: `name` is already in place and `year` is not, so the difference is
    // the shift. With edges at 300 and 60 the year would move by 240.
    const QPainterPath placedYear = year.translated(name.boundingRect().right() - year.boundingRect().right(), 124);
    FillHaloed(p, placedYear, QColor(255, 255, 255), QColor(20, 50, 120), 4);
}

QPainterPath Plate(const QRectF &box, double radius) {
    QPainterPath plate;
    plate.addRoundedRect(box, radius, radius);
    return plate;
}

void PaintPlate(QPainter &p, const QRectF &box, QColor top, QColor bottom) {
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    // The radius follows the height on low plates: 15 pixels high gives 5, while 26 would give 8.7
    // and is held at 6.
    FillOutlined(p, Plate(box, std::min(6.0, box.height() / 3)), fill, QColor(230, 185, 60), 1.2);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(box.left() + 5, box.top() + 2), QPointF(box.right() - 5, box.top() + 2));
}

void PaintMenuPlates(QPainter &p) {
    for (const QRect &area : MenuAreas) {
        // Half a pixel inwards puts the edges on pixel centres, which keeps the thin outline
        // sharp.
        const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
        PaintPlate(p, box, QColor(16, 40, 80, 215), QColor(6, 16, 40, 230));
        DrawBall(p, QPointF(box.left() + 12, box.center().y()), 6);
    }
    const QRectF exit = QRectF(ExitArea).adjusted(0.5, 0.5, -0.5, -0.5);
    PaintPlate(p, exit, QColor(140, 30, 30, 220), QColor(70, 10, 10, 235));
    // A chevron in the room right of the exit label, whose text ends at x 531.
    const QPointF tip(exit.right() - 6, exit.center().y());
    // The arms start at x 537.5 and the tip is at 541.5, clear of the label's end.
    p.setPen(QPen(QColor(255, 230, 220), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << tip + QPointF(-4, -4) << tip << tip + QPointF(-4, 4));
}

void PaintWebLink(QPainter &p) {
    const QRectF box = QRectF(WebArea).adjusted(0.5, 0.5, -0.5, -0.5);
    PaintPlate(p, box, QColor(10, 40, 30, 200), QColor(5, 20, 15, 220));
    const QPointF globe(box.left() + 9, box.center().y());
    p.setPen(QPen(QColor(180, 230, 255), 1));
    p.setBrush(QColor(30, 90, 160));
    p.drawEllipse(globe, 5, 5);
    p.setBrush(Qt::NoBrush);
    // The narrow ellipse and the line across turn the disc into a globe with a meridian and an
    // equator.
    p.drawEllipse(globe, 2.2, 5);
    p.drawLine(globe - QPointF(5, 0), globe + QPointF(5, 0));
    const QPainterPath text = TextPath("Quorvanel online", 10, FontStyle::Bold);
    p.fillPath(text.translated(box.left() + 20, box.center().y() + 3.6), QColor(235, 245, 255));
}

void PaintLanguagePanel(QPainter &p) {
    // The panel spans x 360 to 522 and so leaves 8 pixels to the left of the combo and 9 to the
    // right.
    FillOutlined(p, Plate(LanguagePanel, 6), QColor(5, 12, 30, 170), QColor(120, 140, 190, 160), 1);
}

}  // namespace

void AddStartPicture(PictureSet &pictures) {
    // Created outside the lambda and captured by reference, so both painters advance the same
    // generator.
    Seeded rng(HashName("tinicio"));
    pictures.AddResource("pictures/tinicio.jpg", DrawPicture(StartPictureWidth, StartPictureHeight, [&](QPainter &p) {
        PaintSky(p, rng);
        for (double x : LampX) PaintFloodlight(p, x);
        PaintStand(p, rng);
        PaintBoards(p);
        // The pitch follows the stand and the boards because its ball, whose top is at y 305, and
        // its grass belong in front of them.
        PaintPitch(p);
        PaintTitle(p);
        PaintLanguagePanel(p);
        // The plates are partly transparent, so they come after the scene that shows through them.
        PaintMenuPlates(p);
        PaintWebLink(p);
    }, Qt::black));
}
