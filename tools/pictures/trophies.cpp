/*
 * Paints trophies from a table in which each row combines a metal, a bowl, handles, a top and
 * optional ribbons. DrawTrophy looks up the bowl's measurements once and passes them to every
 * painting step, so the parts meet whatever the combination. The steps run from back to front,
 * with later parts covering the joints of earlier ones. AddTrophies stores each result as a
 * resource under the name in its row.
 */
#include "trophies.h"

#include <QtMath>
#include <optional>

#include "painting.h"
#include "picture_set.h"

namespace {

enum class Bowl { Round, Tall, Wide, Plate };
enum class Handles { None, Small, Ears };
enum class Top { None, Globe, Star, Lid };

struct TrophyStyle {
    const char *name;
    Metal metal;
    Bowl bowl;
    Handles handles;
    Top top;
    // The first colour fills the ribbon and the second is its centre stripe; nullopt means no
    // ribbons.
    std::optional<std::pair<QColor, QColor>> ribbon;
};

// These must stay above Styles: its rows copy them during start-up, and objects in one file are
// initialised in the order of their definition.
const QColor Green(0, 140, 60), Yellow(250, 205, 20), Blue(20, 60, 170), White(245, 245, 245), Red(200, 20, 35);

const TrophyStyle Styles[] = {
    {"tr_mundial", Metal::Gold, Bowl::Tall, Handles::None, Top::Globe, std::nullopt},
    {"tr_lib", Metal::Silver, Bowl::Wide, Handles::Small, Top::Star, std::nullopt},
    {"tr_sul", Metal::Gold, Bowl::Tall, Handles::Small, Top::Lid, std::nullopt},
    {"tr_cl", Metal::Silver, Bowl::Round, Handles::Ears, Top::None, std::nullopt},
    {"tr_uefa", Metal::Silver, Bowl::Tall, Handles::None, Top::None, std::nullopt},
    {"tr_nacbra", Metal::Gold, Bowl::Plate, Handles::None, Top::Star, std::make_pair(Green, Yellow)},
    {"tr_naceng", Metal::Silver, Bowl::Round, Handles::Small, Top::Lid, std::make_pair(Blue, White)},
    {"tr_nacita", Metal::Silver, Bowl::Plate, Handles::None, Top::None, std::make_pair(Green, Red)},
    {"tr_nacesp", Metal::Silver, Bowl::Round, Handles::Small, Top::None, std::make_pair(Red, Yellow)},
    {"tr_nacgen", Metal::Gold, Bowl::Round, Handles::Small, Top::None, std::nullopt},
    {"tr_copabra", Metal::Gold, Bowl::Tall, Handles::Small, Top::Star, std::make_pair(Green, Yellow)},
    {"tr_copaeng", Metal::Silver, Bowl::Round, Handles::Ears, Top::Lid, std::make_pair(Red, White)},
    {"tr_copaita", Metal::Gold, Bowl::Tall, Handles::None, Top::Star, std::make_pair(Green, Red)},
    {"tr_copaesp", Metal::Silver, Bowl::Wide, Handles::Ears, Top::None, std::make_pair(Red, Yellow)},
    {"tr_copagen", Metal::Bronze, Bowl::Wide, Handles::Small, Top::None, std::nullopt},
};

constexpr double Mid = TrophyWidth / 2.0;

// Bronze shares the grey edge with silver; only gold gets a brown one.
QColor EdgeOf(Metal metal) { return metal == Metal::Gold ? QColor(110, 70, 0) : QColor(70, 72, 82); }

// The top rim of each bowl (left, right, height) and the bottom where the stem starts.
struct BowlShape {
    double left, right, rim, bottom;
};

// In every shape left + right equals 76, the picture's width, which keeps the bowl centred on Mid,
// where stem and tops are drawn. The rim also sets the room above: a globe reaches 26 above it,
// which fits the tall bowl's rim at 28 but would be cut off over the plate's at 16.
BowlShape ShapeOf(Bowl bowl) {
    switch (bowl) {
    case Bowl::Tall: return {24, 52, 28, 74};
    case Bowl::Wide: return {9, 67, 34, 64};
    case Bowl::Plate: return {12, 64, 16, 78};
    // Round leaves the switch for the final return, so the function also returns a shape for a
    // value outside the enumeration.
    case Bowl::Round: break;
    }
    return {15, 61, 26, 70};
}

QPainterPath BowlPath(Bowl bowl, const BowlShape &s) {
    if (bowl == Bowl::Plate) return ShieldPath(QRectF(s.left, s.rim, s.right - s.left, s.bottom - s.rim));
    const double w = s.right - s.left, depth = s.bottom - s.rim;
    QPainterPath path;
    path.moveTo(s.left, s.rim);
    path.lineTo(s.right, s.rim);
    // The sides fall steeply from the rim and then sweep in to a foot from Mid - 4 to Mid + 4, the
    // same width as the top of the stem in PaintStandAndStem. Changing one without the other
    // leaves a step.
    path.cubicTo(s.right, s.rim + depth * 0.7, Mid + w * 0.2, s.bottom - 2, Mid + 4, s.bottom);
    path.lineTo(Mid - 4, s.bottom);
    path.cubicTo(Mid - w * 0.2, s.bottom - 2, s.left, s.rim + depth * 0.7, s.left, s.rim);
    path.closeSubpath();
    return path;
}

void PaintStandAndStem(QPainter &p, const TrophyStyle &style, const BowlShape &s) {
    QLinearGradient wood(0, 94, 0, 108);
    wood.setColorAt(0, QColor(70, 40, 25));
    wood.setColorAt(1, QColor(30, 15, 8));
    QPainterPath plinth;
    plinth.addRoundedRect(QRectF(Mid - 24, 94, 48, 14), 2, 2);
    FillOutlined(p, plinth, wood, QColor(15, 8, 4), 1);
    // The name plate is gold on every trophy, whatever the trophy's own metal.
    p.fillRect(QRectF(Mid - 12, 98, 24, 6), MetalGradient(QRectF(Mid - 12, 98, 24, 6), Metal::Gold));
    // The stem narrows down to y = 86 and then flares to the plinth's top at 94, so only its upper
    // part changes with the bowl. The knot sits halfway between bowl and 86: at 80 for the tall
    // bowl, whose bottom is 74.
    QPainterPath stem = PolygonPath(QPolygonF{QPointF(Mid - 4, s.bottom), QPointF(Mid + 4, s.bottom),
        QPointF(Mid + 3, 86), QPointF(Mid + 12, 94), QPointF(Mid - 12, 94), QPointF(Mid - 3, 86)});
    // Needed because the knot overlaps the stem; simplified() then drops the lines inside the
    // joined shape.
    stem.setFillRule(Qt::WindingFill);
    stem.addEllipse(QPointF(Mid, (s.bottom + 86) / 2), 6, 3.5);
    FillOutlined(p, stem.simplified(), MetalGradient(QRectF(Mid - 12, s.bottom, 24, 94 - s.bottom), style.metal),
                 EdgeOf(style.metal), 1);
}

void PaintHandles(QPainter &p, const TrophyStyle &style, const BowlShape &s) {
    if (style.handles == Handles::None) return;
    QPainterPath handles;
    if (style.handles == Handles::Small) {
        handles.addEllipse(QRectF(s.left - 9, s.rim + 4, 16, 20));
        handles.addEllipse(QRectF(s.right - 7, s.rim + 4, 16, 20));
    } else {
        // Each ear swings up to the outside of the rim and returns to the foot of the bowl. Both
        // ends lie where the bowl, painted later, hides them.
        handles.moveTo(s.left + 3, s.rim + 2);
        handles.cubicTo(s.left - 16, s.rim - 6, s.left - 16, s.bottom + 4, Mid - 6, s.bottom - 4);
        handles.moveTo(s.right - 3, s.rim + 2);
        handles.cubicTo(s.right + 16, s.rim - 6, s.right + 16, s.bottom + 4, Mid + 6, s.bottom - 4);
    }
    p.save();
    // drawPath would otherwise fill the area enclosed by the curves with the current brush.
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: 6.5 wide in the edge colour, then 4 wide in metal, which
    // leaves an outline of 1.25 on either side.
    p.setPen(QPen(EdgeOf(style.metal), 6.5));
    p.drawPath(handles);
    p.setPen(QPen(MetalGradient(QRectF(0, 0, TrophyWidth, 60), style.metal), 4));
    p.drawPath(handles);
    p.restore();
}

void PaintRibbons(QPainter &p, const TrophyStyle &style, const BowlShape &s) {
    if (!style.ribbon) return;
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 for the left ribbon and 1 for the right, so one formula mirrors them. With
        // the round bowl the ribbons start at x = 19 and 57 and drift outwards by 6 to 13 and 63.
        // The middle point at 86 between two at 90 cuts the swallowtail.
        const double x = side < 0 ? s.left + 4 : s.right - 4;
        const QPainterPath ribbon = PolygonPath(QPolygonF{QPointF(x - 4, s.rim + 8),
            QPointF(x + 4, s.rim + 8), QPointF(x + 4 + side * 6, 90), QPointF(x + side * 6, 86),
            QPointF(x - 4 + side * 6, 90)});
        p.save();
        // The clip lets a plain full-size fill and a stripe running past the notch, to 88, take
        // the ribbon's shape. It is lifted before the outline is drawn, as it would cut away the
        // outline's outer half.
        p.setClipPath(ribbon);
        p.fillRect(QRectF(0, 0, TrophyWidth, TrophyHeight), style.ribbon->first);
        p.setPen(QPen(style.ribbon->second, 3));
        p.drawLine(QPointF(x, s.rim + 8), QPointF(x + side * 6, 88));
        p.restore();
        FillOutlined(p, ribbon, Qt::NoBrush, QColor(0, 0, 0, 120), 0.8);
    }
}

void PaintTop(QPainter &p, const TrophyStyle &style, const BowlShape &s) {
    const QColor edge = EdgeOf(style.metal);
    switch (style.top) {
    case Top::Globe: {
        QPainterPath globe;
        globe.addEllipse(QPointF(Mid, s.rim - 12), 14, 14);
        FillOutlined(p, globe, MetalGradient(QRectF(Mid - 14, s.rim - 26, 28, 28), style.metal), edge, 1.2);
        p.setPen(QPen(edge, 0.9));
        p.setBrush(Qt::NoBrush);
        // A narrow ellipse of the globe's full height and a horizontal line suggest a meridian and
        // the equator.
        p.drawEllipse(QPointF(Mid, s.rim - 12), 6, 14);
        p.drawLine(QPointF(Mid - 14, s.rim - 12), QPointF(Mid + 14, s.rim - 12));
        break;
    }
    case Top::Star:
        FillOutlined(p, StarPath(QPointF(Mid, s.rim - 8), 9, 4), MetalGradient(QRectF(Mid - 9, s.rim - 17, 18, 18), style.metal), edge, 1);
        break;
    case Top::Lid: {
        QPainterPath lid;
        lid.moveTo(s.left + 2, s.rim);
        // A quadratic curve rises only halfway to its control point, so the lid peaks 9 above the
        // rim. The knob spans 8 to 16 above it and thus overlaps the lid, which lets simplified()
        // merge the two.
        lid.quadTo(Mid, s.rim - 18, s.right - 2, s.rim);
        lid.closeSubpath();
        lid.setFillRule(Qt::WindingFill);
        lid.addEllipse(QPointF(Mid, s.rim - 12), 4, 4);
        FillOutlined(p, lid.simplified(), MetalGradient(QRectF(s.left, s.rim - 18, s.right - s.left, 18), style.metal), edge, 1);
        break;
    }
    case Top::None: break;
    }
}

// A cup shows its rim from slightly above; a plate carries an engraved star.
void PaintRimOrEngraving(QPainter &p, const TrophyStyle &style, const BowlShape &s) {
    if (style.bowl == Bowl::Plate) {
        FillOutlined(p, StarPath(QPointF(Mid, (s.rim + s.bottom) / 2 - 4), 10, 4.5), Qt::NoBrush, EdgeOf(style.metal), 1.2);
        return;
    }
    // Centred on the rim line, so the ellipse covers the bowl's straight upper edge.
    const QRectF rim(s.left, s.rim - 3, s.right - s.left, 6);
    QPainterPath ellipse;
    ellipse.addEllipse(rim);
    FillOutlined(p, ellipse, MetalGradient(rim, style.metal), EdgeOf(style.metal), 1);
}

QImage DrawTrophy(const TrophyStyle &style) {
    return DrawPicture(TrophyWidth, TrophyHeight, [&](QPainter &p) {
        const BowlShape s = ShapeOf(style.bowl);
        // The bowl has to follow stem, ribbons and handles, because it hides their inner ends; the
        // rim and the top go over the bowl.
        PaintStandAndStem(p, style, s);
        PaintRibbons(p, style, s);
        PaintHandles(p, style, s);
        const QPainterPath bowl = BowlPath(style.bowl, s);
        FillOutlined(p, bowl, MetalGradient(QRectF(s.left, s.rim, s.right - s.left, s.bottom - s.rim), style.metal),
                     EdgeOf(style.metal), 1.2);
        PaintRimOrEngraving(p, style, s);
        PaintTop(p, style, s);
    });
}

}  // namespace

void AddTrophies(PictureSet &pictures) {
    for (const TrophyStyle &style : Styles)
        pictures.AddResource(QString("trophies/%1.png").arg(style.name), DrawTrophy(style));
}
