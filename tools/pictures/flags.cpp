#include "flags.h"

#include <QtMath>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "common/seeded.h"
#include "painting.h"
#include "picture_set.h"

namespace {

enum class Layout {
    ThreeBands, ThreeColumns, TwoBands, TwoColumns, NordicCross, Cross, Saltire, Disc,
    HoistTriangle, DiagonalBand, Canton, Quartered, Chevron, Bordered, Stripes, Count
};

enum class Emblem { None, Star, Disc, Stars, Count };

struct FlagDesign {
    Layout layout;
    std::array<QColor, 3> colours;
    Emblem emblem;
    QColor emblemColour;
    int variant;  // stripe count, cross width or position, depending on the layout

    auto Key() const {
        return std::make_tuple(static_cast<int>(layout), colours[0].rgb(), colours[1].rgb(), colours[2].rgb(),
                               static_cast<int>(emblem), emblemColour.rgb(), variant);
    }
};

const QColor FlagColours[] = {
    {200, 16, 46}, {255, 255, 255}, {0, 56, 147}, {0, 122, 61},  {252, 209, 22}, {20, 20, 20},
    {255, 130, 0}, {108, 172, 228}, {128, 24, 40}, {0, 80, 40},  {96, 40, 140},
};

bool ApartFrom(QColor c, std::initializer_list<QColor> others) {
    for (const QColor &other : others)
        if (ColourDistance(c, other) <= 110) return false;
    return true;
}

// A colour of the palette that stands out against all the given ones; white or black when the
// palette has none left.
QColor PickColour(Seeded &rng, std::initializer_list<QColor> apartFrom) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QColor c = FlagColours[rng.Below(static_cast<int>(std::size(FlagColours)))];
        if (ApartFrom(c, apartFrom)) return c;
    }
    return ApartFrom(Qt::white, apartFrom) ? QColor(Qt::white) : QColor(20, 20, 20);
}

bool UsesThirdColour(const FlagDesign &d) {
    switch (d.layout) {
    case Layout::ThreeBands: case Layout::ThreeColumns: case Layout::HoistTriangle: case Layout::DiagonalBand:
    case Layout::Canton: return true;
    case Layout::NordicCross: return d.variant == 1;
    default: return false;
    }
}

// Clears what a layout does not show, so that two designs that look alike also compare equal.
void ForgetUnseen(FlagDesign &d) {
    switch (d.layout) {
    case Layout::Stripes: case Layout::Canton: d.variant %= 2; break;
    case Layout::NordicCross: case Layout::Disc: d.variant = d.variant == 1 ? 1 : 0; break;
    case Layout::Cross: case Layout::HoistTriangle: break;
    default: d.variant = 0; break;
    }
    if (!UsesThirdColour(d)) d.colours[2] = d.colours[0];
    if (d.emblem == Emblem::None) d.emblemColour = Qt::black;
}

FlagDesign DrawDesign(Seeded &rng) {
    FlagDesign d;
    d.layout = static_cast<Layout>(rng.Below(static_cast<int>(Layout::Count)));
    d.colours[0] = PickColour(rng, {});
    d.colours[1] = PickColour(rng, {d.colours[0]});
    d.colours[2] = PickColour(rng, {d.colours[1]});
    d.emblem = rng.Chance(0.45) ? static_cast<Emblem>(1 + rng.Below(static_cast<int>(Emblem::Count) - 1)) : Emblem::None;
    // The emblem may stand on any of the three colours.
    d.emblemColour = PickColour(rng, {d.colours[0], d.colours[1], d.colours[2]});
    d.variant = rng.Below(3);
    // A canton or a hoist triangle has room for one star only.
    if ((d.layout == Layout::Canton || d.layout == Layout::HoistTriangle) && d.emblem == Emblem::Stars) d.emblem = Emblem::Star;
    ForgetUnseen(d);
    return d;
}

// Designs for a list of numbers, each different from every design handed out before.
std::vector<FlagDesign> DesignSeries(uint64_t seed, int count, std::set<decltype(FlagDesign{}.Key())> &used) {
    std::vector<FlagDesign> designs;
    for (int n = 0; n < count; ++n) {
        Seeded rng(seed ^ (0x9E3779B97F4A7C15ull * static_cast<uint64_t>(n + 1)));
        FlagDesign d = DrawDesign(rng);
        while (!used.insert(d.Key()).second) d = DrawDesign(rng);
        designs.push_back(d);
    }
    return designs;
}

struct AllDesigns {
    std::vector<FlagDesign> countries, states;
};

const AllDesigns &Designs() {
    static const AllDesigns all = [] {
        std::set<decltype(FlagDesign{}.Key())> used;
        AllDesigns designs;
        designs.countries = DesignSeries(HashName("country flags"), CountryFlagCount, used);
        designs.states = DesignSeries(HashName("state flags"), StateCount, used);
        return designs;
    }();
    return all;
}

// Stripe edges fall on whole pixels, so the small flags stay crisp.
double Edge(double from, double length, int i, int n) { return std::round(from + length * i / n); }

void Bands(QPainter &p, const QRectF &r, const std::vector<QColor> &colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        if (vertical) {
            const double a = Edge(r.left(), r.width(), i, n), b = Edge(r.left(), r.width(), i + 1, n);
            p.fillRect(QRectF(a, r.top(), b - a, r.height()), colours[i]);
        } else {
            const double a = Edge(r.top(), r.height(), i, n), b = Edge(r.top(), r.height(), i + 1, n);
            p.fillRect(QRectF(r.left(), a, r.width(), b - a), colours[i]);
        }
    }
}

void CrossBars(QPainter &p, const QRectF &r, QPointF centre, double thickness, QColor colour) {
    const double t = std::max(1.0, std::round(thickness));
    p.fillRect(QRectF(std::round(centre.x() - t / 2), r.top(), t, r.height()), colour);
    p.fillRect(QRectF(r.left(), std::round(centre.y() - t / 2), r.width(), t), colour);
}

void DrawEmblem(QPainter &p, const FlagDesign &d, QPointF at, double size) {
    switch (d.emblem) {
    case Emblem::None: case Emblem::Count: break;
    case Emblem::Star: p.fillPath(StarPath(at, size * 0.5, size * 0.2), d.emblemColour); break;
    case Emblem::Disc: {
        QPainterPath disc;
        disc.addEllipse(at, size * 0.38, size * 0.38);
        p.fillPath(disc, d.emblemColour);
        break;
    }
    case Emblem::Stars:
        for (int i = -1; i <= 1; ++i)
            p.fillPath(StarPath(at + QPointF(i * size * 0.62, 0), size * 0.34, size * 0.14), d.emblemColour);
        break;
    }
}

void PaintStripedLayouts(QPainter &p, const QRectF &r, const FlagDesign &d) {
    const auto &c = d.colours;
    switch (d.layout) {
    case Layout::ThreeBands: Bands(p, r, {c[0], c[1], c[2]}, false); break;
    case Layout::ThreeColumns: Bands(p, r, {c[0], c[1], c[2]}, true); break;
    case Layout::TwoBands: Bands(p, r, {c[0], c[1]}, false); break;
    case Layout::TwoColumns: Bands(p, r, {c[0], c[1]}, true); break;
    case Layout::Stripes: {
        std::vector<QColor> stripes;
        for (int i = 0; i < 5 + 2 * (d.variant % 2); ++i) stripes.push_back(c[i % 2]);
        Bands(p, r, stripes, false);
        break;
    }
    case Layout::Canton: {
        std::vector<QColor> stripes;
        for (int i = 0; i < 5 + 2 * (d.variant % 2); ++i) stripes.push_back(c[i % 2]);
        Bands(p, r, stripes, false);
        p.fillRect(QRectF(r.left(), r.top(), std::round(r.width() * 0.45), std::round(r.height() * 0.57)), c[2]);
        break;
    }
    default: break;
    }
}

void PaintShapedLayouts(QPainter &p, const QRectF &r, const FlagDesign &d) {
    const auto &c = d.colours;
    const double w = r.width(), h = r.height();
    p.fillRect(r, c[0]);
    switch (d.layout) {
    case Layout::NordicCross:
        CrossBars(p, r, {r.left() + w * 0.36, r.center().y()}, h * 0.28, c[1]);
        if (d.variant == 1) CrossBars(p, r, {r.left() + w * 0.36, r.center().y()}, h * 0.12, c[2]);
        break;
    case Layout::Cross: CrossBars(p, r, r.center(), h * (0.16 + 0.06 * d.variant), c[1]); break;
    case Layout::Saltire: {
        p.save();
        p.setPen(QPen(c[1], h * 0.2, Qt::SolidLine, Qt::FlatCap));
        p.setClipRect(r);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.restore();
        break;
    }
    case Layout::Disc: {
        QPainterPath disc;
        const double x = d.variant == 0 ? r.left() + w * 0.42 : r.center().x();
        disc.addEllipse(QPointF(x, r.center().y()), h * 0.3, h * 0.3);
        p.fillPath(disc, c[1]);
        break;
    }
    case Layout::HoistTriangle: {
        Bands(p, r, {c[0], c[1]}, false);
        QPainterPath triangle;
        triangle.moveTo(r.topLeft());
        triangle.lineTo(r.left() + w * (0.35 + 0.1 * d.variant), r.center().y());
        triangle.lineTo(r.bottomLeft());
        triangle.closeSubpath();
        p.fillPath(triangle, c[2]);
        break;
    }
    case Layout::DiagonalBand: {
        QPainterPath lower;
        lower.moveTo(r.bottomLeft());
        lower.lineTo(r.topRight());
        lower.lineTo(r.bottomRight());
        lower.closeSubpath();
        p.fillPath(lower, c[2]);
        p.save();
        p.setClipRect(r);
        p.setPen(QPen(c[1], h * 0.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.bottomLeft(), r.topRight());
        p.restore();
        break;
    }
    case Layout::Quartered: {
        const double x = Edge(r.left(), w, 1, 2), y = Edge(r.top(), h, 1, 2);
        p.fillRect(QRectF(x, r.top(), r.right() - x, y - r.top()), c[1]);
        p.fillRect(QRectF(r.left(), y, x - r.left(), r.bottom() - y), c[1]);
        break;
    }
    case Layout::Chevron: {
        QPainterPath chevron;
        chevron.moveTo(r.topLeft());
        chevron.lineTo(r.left() + w * 0.5, r.center().y());
        chevron.lineTo(r.bottomLeft());
        chevron.lineTo(r.left(), r.bottom() - h * 0.25);
        chevron.lineTo(r.left() + w * 0.3, r.center().y());
        chevron.lineTo(r.left(), r.top() + h * 0.25);
        chevron.closeSubpath();
        p.fillPath(chevron, c[1]);
        break;
    }
    case Layout::Bordered: {
        const double b = std::max(1.0, std::round(h * 0.15));
        p.fillRect(r, c[1]);
        p.fillRect(r.adjusted(b, b, -b, -b), c[0]);
        break;
    }
    default: break;
    }
}

bool IsStriped(Layout layout) {
    return layout == Layout::ThreeBands || layout == Layout::ThreeColumns || layout == Layout::TwoBands ||
           layout == Layout::TwoColumns || layout == Layout::Stripes || layout == Layout::Canton;
}

// Where the emblem sits: in the canton or the hoist triangle when the flag has one, else centred.
QPointF EmblemPlace(const QRectF &r, const FlagDesign &d) {
    if (d.layout == Layout::Canton) return {r.left() + r.width() * 0.225, r.top() + r.height() * 0.285};
    if (d.layout == Layout::HoistTriangle) return {r.left() + r.width() * 0.13, r.center().y()};
    return r.center();
}

void PaintDesign(QPainter &p, const QRectF &r, const FlagDesign &d) {
    p.save();
    p.setClipRect(r);
    if (IsStriped(d.layout))
        PaintStripedLayouts(p, r, d);
    else
        PaintShapedLayouts(p, r, d);
    const bool small = d.layout == Layout::Canton || d.layout == Layout::HoistTriangle;
    DrawEmblem(p, d, EmblemPlace(r, d), r.height() * (small ? 0.42 : 0.6));
    p.restore();
}

void PaintGlobe(QPainter &p, const QRectF &r) {
    const QPointF c = r.center();
    const double radius = std::min(r.width(), r.height()) / 2 - 0.5;
    QPainterPath globe;
    globe.addEllipse(c, radius, radius);
    QRadialGradient sea(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(1, QColor(10, 60, 160));
    p.fillPath(globe, sea);
    p.save();
    p.setClipPath(globe);
    QPainterPath land;
    land.setFillRule(Qt::WindingFill);
    land.addEllipse(QPointF(c.x() - radius * 0.45, c.y() - radius * 0.2), radius * 0.45, radius * 0.55);
    land.addEllipse(QPointF(c.x() + radius * 0.35, c.y() + radius * 0.35), radius * 0.5, radius * 0.35);
    land.addEllipse(QPointF(c.x() + radius * 0.5, c.y() - radius * 0.55), radius * 0.35, radius * 0.25);
    p.fillPath(land.simplified(), QColor(60, 170, 80));
    p.setPen(QPen(QColor(255, 255, 255, 110), std::max(0.5, radius * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius * 0.45, radius);
    p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
    p.restore();
    p.setPen(QPen(QColor(10, 30, 80), std::max(0.6, radius * 0.08)));
    p.drawEllipse(c, radius, radius);
}

// A faint dark edge keeps white and yellow flags visible on light rows.
QImage SmallFlag(const FlagDesign &design) {
    return DrawPicture(FlagWidth, FlagHeight, [&](QPainter &p) {
        PaintDesign(p, QRectF(0, 0, FlagWidth, FlagHeight), design);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, FlagWidth - 1, FlagHeight - 1));
    });
}

}  // namespace

void PaintCountryFlag(QPainter &painter, const QRectF &box, int countryId) {
    const auto &countries = Designs().countries;
    PaintDesign(painter, box, countries[static_cast<size_t>(countryId) % countries.size()]);
}

void AddFlags(PictureSet &pictures) {
    const AllDesigns &designs = Designs();
    for (int id = 0; id < CountryFlagCount; ++id)
        pictures.AddResource(QString("flags/%1.png").arg(id), SmallFlag(designs.countries[static_cast<size_t>(id)]));
    pictures.AddResource(QString("flags/%1.png").arg(WorldPicture),
                         DrawPicture(FlagWidth, FlagHeight, [](QPainter &p) { PaintGlobe(p, QRectF(3, 0, 14, 14)); }));
    for (int state = 0; state < StateCount; ++state)
        pictures.AddResource(QString("states/%1.png").arg(state), SmallFlag(designs.states[static_cast<size_t>(state)]));
}
