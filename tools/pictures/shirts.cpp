/*
 * Draws shirts at two sizes from one outline, ShirtPath, and one colour table, ShirtColour, so a
 * change to either shows in both. The large pictures add a shadow, a pale hem and a collar, while
 * the small ones carry a number or a mark. Status icons form one numbered run in blocks of 29, and
 * the code that splits the run, the count of icons and the aliases for the main window all depend
 * on that block size.
 */
#include "shirts.h"

#include "fonts.h"
#include "painting.h"
#include "picture_set.h"

namespace {

// The shirt spans about x 9..46 and y 3..46 of its 55 x 55 picture: the white number label sits on
// the dark chest (x 21..31, y 15..27) and the black energy label on the pale hem (x 17..42, y 32..44).
const QRectF ShirtBody(6, 2, 43, 44);
// The hem has to start between the two labels: below the number, which ends at y 27, and above the
// energy label, which starts at y 32.
constexpr double HemTop = 31;

QImage DrawShirt(ShirtKind kind) {
    return DrawPicture(ShirtPictureSize, ShirtPictureSize, [kind](QPainter &p) {
        const QPainterPath shirt = ShirtPath(ShirtBody);
        if (kind == ShirtKind::Empty) {
            p.fillPath(shirt, QColor(255, 255, 255, 40));
            p.setPen(QPen(QColor(255, 255, 255, 170), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawPath(shirt);
            return;
        }
        const QColor colour = ShirtColour(kind);
        QPainterPath shadow;
        shadow.addEllipse(QRectF(12, 42, 31, 7));
        // Painted before the shirt, which ends at y 46, so only the lower part of the shadow, down
        // to y 49, stays visible.
        p.fillPath(shadow, QColor(0, 0, 0, 70));
        QLinearGradient cloth(ShirtBody.topLeft(), ShirtBody.topRight());
        cloth.setColorAt(0, Shade(colour, 0.8));
        cloth.setColorAt(0.45, Shade(colour, 1.15));
        cloth.setColorAt(1, Shade(colour, 0.7));
        p.fillPath(shirt, cloth);
        // The clip trims the plain hem rectangles to the shirt's shape. It is lifted before the
        // outline, whose outer half would otherwise be cut away.
        p.save();
        p.setClipPath(shirt);
        p.fillRect(QRectF(0, HemTop, ShirtPictureSize, ShirtPictureSize), QColor(235, 238, 228));
        p.fillRect(QRectF(0, HemTop - 1.5, ShirtPictureSize, 1.5), Shade(colour, 0.6));
        p.restore();
        // The outline comes after the hem so that the hem does not cover its inner half; the empty
        // brush leaves the cloth as painted.
        FillOutlined(p, shirt, Qt::NoBrush, QColor(20, 20, 25), 1.3);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
        // The arc runs from 200 to 340 degrees, the lower part of the ellipse, which makes the
        // neckline.
        p.drawArc(QRectF(22, -2, 11, 10), 200 * 16, 140 * 16);
    });
}

QString StatusNumber(int icon) {
    // The remainder is the shirt number within a block: icon 65 gives 65 - 58 = 7, and icon 58
    // gives 0, a shirt without a number.
    const int number = icon % 29;
    return number == 0 ? QString() : QString::number(number);
}

void PaintNumberedShirt(QPainter &p, ShirtKind kind, const QString &number) {
    const QRectF box(1, 0.5, 22, 17);
    PaintSmallShirt(p, box, kind);
    if (number.isEmpty()) return;
    // The unselected shirt is pale, so it takes dark digits on a light halo; the others take white
    // digits on a dark one.
    const QColor ink = kind == ShirtKind::Unselected ? QColor(30, 30, 40) : QColor(255, 255, 255);
    const QPainterPath digits = CentredText(number, 9, FontStyle::CondensedBold, QRectF(6, 3, 12, 12));
    FillHaloed(p, digits, ink, kind == ShirtKind::Unselected ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 90), 1.2);
}

// Icons 0..28 starters, 29..57 substitutes and 58..86 unselected, each by shirt number (0 = none);
// 87 unavailable and 88 not eligible.
QImage DrawStatusIcon(int icon) {
    return DrawPicture(StatusWidth, StatusHeight, [icon](QPainter &p) {
        if (icon < 87) {
            const ShirtKind kind = icon < 29 ? ShirtKind::Starter : icon < 58 ? ShirtKind::Substitute : ShirtKind::Unselected;
            PaintNumberedShirt(p, kind, StatusNumber(icon));
            return;
        }
        PaintSmallShirt(p, QRectF(1, 0.5, 22, 17), ShirtKind::Unselected);
        p.setPen(QPen(icon == 87 ? QColor(210, 20, 20) : QColor(90, 90, 100), 2.2, Qt::SolidLine, Qt::RoundCap));
        if (icon == 87) {
            p.drawLine(QPointF(7, 4), QPointF(17, 14));
            p.drawLine(QPointF(17, 4), QPointF(7, 14));
        } else {
            p.setBrush(Qt::NoBrush);
            // The slash below ends about 4.95 from this centre, so it just meets the ring of
            // radius 5.
            p.drawEllipse(QPointF(12, 9), 5, 5);
            p.drawLine(QPointF(8.5, 12.5), QPointF(15.5, 5.5));
        }
    });
}

}  // namespace

QColor ShirtColour(ShirtKind kind) {
    switch (kind) {
    case ShirtKind::Starter: return QColor(30, 80, 200);
    case ShirtKind::Goalkeeper: return QColor(200, 80, 10);
    case ShirtKind::Substitute: return QColor(90, 96, 112);
    case ShirtKind::Unselected: return QColor(236, 236, 232);
    // An empty place has no cloth colour and falls through to the translucent white after the
    // switch.
    case ShirtKind::Empty: break;
    }
    return QColor(255, 255, 255, 60);
}

void PaintSmallShirt(QPainter &painter, const QRectF &box, ShirtKind kind) {
    const QColor colour = ShirtColour(kind);
    QLinearGradient cloth(box.topLeft(), box.topRight());
    cloth.setColorAt(0, Shade(colour, 0.85));
    cloth.setColorAt(0.45, Shade(colour, 1.15));
    cloth.setColorAt(1, Shade(colour, 0.75));
    FillOutlined(painter, ShirtPath(box), cloth, QColor(25, 25, 30), 1.0);
}

void AddShirtPictures(PictureSet &pictures) {
    // The position in this array is the number in the file name, so the order must not change.
    const ShirtKind kinds[] = {ShirtKind::Empty, ShirtKind::Starter, ShirtKind::Goalkeeper, ShirtKind::Substitute};
    for (int i = 0; i < 4; ++i) pictures.AddResource(QString("pictures/camisa%1.png").arg(i), DrawShirt(kinds[i]));
    for (int icon = 0; icon < StatusCount; ++icon)
        pictures.AddResource(QString("lists/status/%1.png").arg(icon), DrawStatusIcon(icon));
    // The main window's numbers are the unselected shirts of the line-up list.
    for (int number = 0; number <= 28; ++number)
        pictures.AddAlias(QString("lists/shirtnumbers/%1.png").arg(number), QString("lists/status/%1.png").arg(58 + number));
}
