/*
 * Turns each crest entry into a design and paints it as a picture for the set: a large and a mini
 * crest for a club, one crest with a flag for a national team. All seeded choices are made once in
 * DesignFor, and the painters only read the result, which is why a club's two crests share shape,
 * colours and initials. The painters work in fixed pixel coordinates that assume the crest sizes
 * of the header.
 */
#include "crests.h"

#include <QString>
#include <QStringList>

#include "common/seeded.h"
#include "crest_initials.h"
#include "flags.h"
#include "fonts.h"
#include "painting.h"
#include "picture_set.h"

namespace {

// Count stays last in both enums: it is the number of choices DesignFor draws from.
enum class Shape { Shield, Circle, Badge, Count };
enum class Pattern { Plain, Stripes, Halves, Hoop, Sash, Quarters, Chevron, Count };

struct CrestDesign {
    Shape shape;
    Pattern pattern;
    int stripes;     // 3..5 for the striped pattern
    bool medallion;  // the initials sit on a disc rather than a band
    int stars;       // 0..3 stars over the shield
    QColor back, text;
    QString initials;
};

// Bits above the lowest 24 are ignored: 0x1A2B3C gives red 26, green 43, blue 60.
QColor FromRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Every choice takes its value from the same generator, so adding, removing or moving a call can
// change the later choices of existing crests. A new choice disturbs the others least when it is
// drawn last.
CrestDesign DesignFor(const CrestEntry &entry) {
    Seeded rng(HashName(entry.name));
    CrestDesign d;
    d.shape = static_cast<Shape>(rng.Below(static_cast<int>(Shape::Count)));
    d.pattern = static_cast<Pattern>(rng.Below(static_cast<int>(Pattern::Count)));
    d.stripes = 3 + rng.Below(3);
    d.medallion = rng.Chance(0.5);
    d.stars = rng.Chance(0.3) ? 1 + rng.Below(3) : 0;
    d.back = FromRgb(entry.back);
    d.text = FromRgb(entry.text);
    // Two colours too close to tell apart would hide the initials.
    if (ColourDistance(d.back, d.text) < 70) d.text = ContrastOn(d.back);
    // A national entry has no team name and gets "?" here, which DrawNationalCrest does not paint.
    d.initials = QString::fromStdString(CrestInitials(entry.teamName));
    // Set after the draws, so national entries use up the same sequence as clubs.
    if (entry.national) d.shape = Shape::Shield;
    return d;
}

QPainterPath ShapePath(Shape shape, const QRectF &box) {
    QPainterPath path;
    switch (shape) {
    case Shape::Circle: path.addEllipse(box); break;
    case Shape::Badge: path.addRoundedRect(box, box.width() * 0.22, box.width() * 0.22); break;
    default: path = ShieldPath(box); break;
    }
    return path;
}

void PaintPattern(QPainter &p, const QRectF &r, const CrestDesign &d) {
    p.fillRect(r, d.back);
    const double w = r.width(), h = r.height();
    switch (d.pattern) {
    case Pattern::Stripes:
        // The width is cut into twice as many slots as stripes and the odd slots are painted. With
        // 3 stripes on a width of 60, stripes of 10 start at 10, 30 and 50, so the left edge keeps
        // the back colour.
        for (int i = 1; i < 2 * d.stripes; i += 2)
            p.fillRect(QRectF(r.left() + w * i / (2 * d.stripes), r.top(), w / (2 * d.stripes), h), d.text);
        break;
    case Pattern::Halves: p.fillRect(QRectF(r.center().x(), r.top(), w / 2, h), d.text); break;
    // Starts at 36% and ends at 64% of the height, so the hoop is centred behind the initials.
    case Pattern::Hoop: p.fillRect(QRectF(r.left(), r.top() + h * 0.36, w, h * 0.28), d.text); break;
    case Pattern::Sash: {
        p.save();
        p.setPen(QPen(d.text, w * 0.24, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.restore();
        break;
    }
    case Pattern::Quarters:
        p.fillRect(QRectF(r.center().x(), r.top(), w / 2, h / 2), d.text);
        p.fillRect(QRectF(r.left(), r.center().y(), w / 2, h / 2), d.text);
        break;
    case Pattern::Chevron: {
        // A V pointing down: both edges drop by 30% of the height towards the middle, a constant
        // 25% apart.
        const QPainterPath chevron = PolygonPath(QPolygonF{QPointF(r.left(), r.top() + h * 0.25),
            QPointF(r.center().x(), r.top() + h * 0.55), QPointF(r.right(), r.top() + h * 0.25),
            QPointF(r.right(), r.top() + h * 0.5), QPointF(r.center().x(), r.top() + h * 0.8),
            QPointF(r.left(), r.top() + h * 0.5)});
        p.fillPath(chevron, d.text);
        break;
    }
    default: break;
    }
}

// The initials, on a band or a disc of the back colour whenever a pattern runs behind them.
void PaintInitials(QPainter &p, const QRectF &r, const CrestDesign &d) {
    // Fewer letters are set larger. CrestInitials gives one to three characters, so the last size
    // is the one for three.
    const double size = d.initials.size() == 1 ? 34 : d.initials.size() == 2 ? 27 : 21;
    const QPointF c = r.center();
    // A plain crest needs no holder, since the letters already stand on the back colour. The band
    // reaches 2 pixels past the box on both sides, and the clip set in DrawClubCrest cuts its ends
    // to the shape.
    if (d.pattern != Pattern::Plain) {
        QPainterPath holder;
        if (d.medallion)
            holder.addEllipse(c, 19, 19);
        else
            holder.addRect(QRectF(r.left() - 2, c.y() - 13, r.width() + 4, 26));
        FillOutlined(p, holder, d.back, d.text, 2.5);
    }
    const QPainterPath letters = CentredText(d.initials, size, FontStyle::CondensedBold, QRectF(c.x() - 30, c.y() - 15, 60, 30));
    FillHaloed(p, letters, d.text, Shade(d.back, 0.7), 2.0);
}

void PaintStars(QPainter &p, const CrestDesign &d, double top) {
    for (int i = 0; i < d.stars; ++i) {
        // Centres the row on 40, the middle of the 80 pixel crest: two stars stand at 34.5 and
        // 45.5, three at 29, 40 and 51.
        const double x = 40 + (i - (d.stars - 1) / 2.0) * 11;
        FillOutlined(p, StarPath(QPointF(x, top), 5, 2.2), QColor(250, 205, 40), QColor(90, 60, 0), 0.8);
    }
}

QImage DrawClubCrest(const CrestDesign &d) {
    return DrawPicture(CrestSize, CrestSize, [&](QPainter &p) {
        // Stars need free space at the top, so a crowned shape starts at 14 instead of 6. A circle
        // keeps its full size and shows no stars, even when the design has some.
        const bool crowned = d.stars > 0 && d.shape != Shape::Circle;
        const QRectF box = crowned ? QRectF(10, 14, 60, 63) : QRectF(8, 6, 64, 70);
        const QRectF shapeBox = d.shape == Shape::Circle ? QRectF(6, 6, 68, 68) : box;
        const QPainterPath outer = ShapePath(d.shape, shapeBox);
        // The whole shape is filled with the text colour first; the pattern then covers all but a
        // rim about 5 pixels wide.
        FillOutlined(p, outer, d.text, QColor(25, 25, 25), 2.5);
        const QPainterPath inner = ShapePath(d.shape, shapeBox.adjusted(5, 5, -5, -5));
        p.save();
        // The pattern fills plain rectangles, and this clip gives them the crest's outline. It is
        // lifted before the stars are painted, as they lie above the shape.
        p.setClipPath(inner);
        PaintPattern(p, shapeBox, d);
        PaintInitials(p, shapeBox.adjusted(5, 5, -5, -5), d);
        p.restore();
        if (crowned) PaintStars(p, d, 7);
    });
}

QImage DrawNationalCrest(const CrestDesign &d, int country) {
    return DrawPicture(CrestSize, CrestSize, [&](QPainter &p) {
        const QRectF box(8, 6, 64, 70);
        FillOutlined(p, ShieldPath(box), d.text, QColor(25, 25, 25), 2.5);
        const QRectF inside = box.adjusted(5, 5, -5, -5);
        p.save();
        p.setClipPath(ShieldPath(inside));
        p.fillRect(inside, d.back);
        // The inside runs from 11 to 71, so the flag takes 11 to 38, and the ball is centred at
        // 51.5 in the equally high part below.
        PaintCountryFlag(p, QRectF(inside.left(), inside.top(), inside.width(), inside.height() * 0.45), country);
        // Begins one pixel above the lower edge of the flag, to cover the seam.
        p.fillRect(QRectF(inside.left(), inside.top() + inside.height() * 0.45 - 1, inside.width(), 2.5), d.text);
        const QRectF lower(inside.left(), inside.top() + inside.height() * 0.45, inside.width(), inside.height() * 0.45);
        DrawBall(p, lower.center(), 10);
        p.restore();
    });
}

// At 18 x 18 only the shape, the two colours and one letter stay readable: the back colour inside a
// rim of the text colour, and the letter.
QImage DrawMiniCrest(const CrestDesign &d) {
    return DrawPicture(MiniCrestSize, MiniCrestSize, [&](QPainter &p) {
        const QRectF box = d.shape == Shape::Circle ? QRectF(1, 1, 16, 16) : QRectF(1.5, 0.5, 15, 17);
        const QPainterPath shape = ShapePath(d.shape, box);
        FillOutlined(p, shape, d.text, QColor(25, 25, 25), 1.0);
        // The transparent outline of width 0 leaves just the fill, so the rim around it keeps its
        // full width.
        FillOutlined(p, ShapePath(d.shape, box.adjusted(2, 2, -2, -2)), d.back, Qt::transparent, 0);
        const QPainterPath letter = CentredText(d.initials.left(1), 10, FontStyle::Bold, box.adjusted(0, -1, 0, -1));
        p.fillPath(letter, d.text);
    }, Qt::white);
}

}  // namespace

// The entry's name goes into the paths as it is, which relies on ReadCrestManifest having refused
// unsafe file names.
void AddCrests(PictureSet &pictures, const std::vector<CrestEntry> &crests) {
    for (const CrestEntry &entry : crests) {
        const CrestDesign design = DesignFor(entry);
        const QString name = QString::fromStdString(entry.name);
        if (entry.national) {
            pictures.AddGameFile("teams/selecoes/" + name + ".png", DrawNationalCrest(design, entry.country));
            continue;
        }
        pictures.AddGameFile("teams/escudos/" + name + ".png", DrawClubCrest(design));
        pictures.AddGameFile("teams/miniescudos/mini_" + name + ".bmp", DrawMiniCrest(design));
    }
}

// Takes no entry and no seed, so the picture does not depend on the crest list.
void AddNullCrest(PictureSet &pictures) {
    // Drawn without antialiasing: a GIF holds one small palette.
    QImage image = DrawPicture(CrestSize, CrestSize, [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QPainterPath shield = ShieldPath(QRectF(10, 6, 60, 70));
        FillOutlined(p, shield, QColor(150, 156, 164), QColor(80, 86, 94), 3);
        p.fillPath(CentredText("?", 40, FontStyle::Bold, QRectF(10, 4, 60, 60)), Qt::white);
    });
    pictures.AddGameFile("teams/escudos/nullescudo.gif", image);
}
