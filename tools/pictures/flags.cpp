/*
 * Turns seeded random numbers into flag designs and paints them. The full list of designs is made
 * once, on first use, with the countries drawn before the states and one shared set of keys
 * keeping them all distinct. Both the country painter and the picture export read that same list,
 * so a country looks alike in either. A result depends on every random draw before it in its own
 * sequence, and on the designs already taken. Reordering draws, colours or series therefore
 * changes existing flags.
 */
#include "flags.h"

#include <QtMath>
#include <cmath>
#include <set>
#include <vector>

#include "common/seeded.h"
#include "flag_design.h"
#include "painting.h"
#include "picture_set.h"

namespace {

// Colours are picked by position, so adding, removing or reordering entries changes the designs
// drawn.
const QColor FlagColours[] = {
    {200, 16, 46}, {255, 255, 255}, {0, 56, 147}, {0, 122, 61},  {252, 209, 22}, {20, 20, 20},
    {255, 130, 0}, {108, 172, 228}, {128, 24, 40}, {0, 80, 40},  {96, 40, 140},
};

// Red (200, 16, 46) against dark red (128, 24, 40) scores about 69 and is refused; white against
// yellow scores about 147 and passes. An empty list accepts any colour.
bool ApartFrom(QColor c, std::initializer_list<QColor> others) {
    for (const QColor &other : others)
        if (ColourDistance(c, other) <= 110) return false;
    return true;
}

// A colour of the palette that stands out against all the given ones; white or black when the
// palette has none left.
QColor PickColour(Seeded &rng, std::initializer_list<QColor> apartFrom) {
    // Each refused try uses up a random number, so the limit and the threshold also affect what is
    // drawn afterwards.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QColor c = FlagColours[rng.Below(static_cast<int>(std::size(FlagColours)))];
        if (ApartFrom(c, apartFrom)) return c;
    }
    // Near-black is the last resort and is returned without a test.
    return ApartFrom(Qt::white, apartFrom) ? QColor(Qt::white) : QColor(20, 20, 20);
}

// Clears what a layout does not show, so that two designs that look alike also compare equal.
void ForgetUnseen(FlagDesign &d) {
    // The variant is reduced before UsesThirdColour sees the design. Variants 0 and 2 become the
    // same for the first two groups, while the next group keeps all three.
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
    // Compared with the middle colour only, so the third may repeat the first, as in red, white,
    // red.
    d.colours[2] = PickColour(rng, {d.colours[1]});
    // Adding 1 skips value 0, so a design that wins the chance gets a real emblem.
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
        // With n + 1 even the first number alters the seed. Each number has its own generator, and
        // a duplicate is redrawn from that same generator until its key is new.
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
        // Shared by both series, so no state repeats a country's flag. A state yields to a country
        // because the countries come first.
        std::set<decltype(FlagDesign{}.Key())> used;
        AllDesigns designs;
        designs.countries = DesignSeries(HashName("country flags"), CountryFlagCount, used);
        designs.states = DesignSeries(HashName("state flags"), StateCount, used);
        return designs;
    }();
    return all;
}

void PaintGlobe(QPainter &p, const QRectF &r) {
    const QPointF c = r.center();
    // The half pixel leaves room for the rim: in a 14 x 14 box the radius is 6.5, and a 0.6 wide
    // rim reaches 6.8.
    const double radius = std::min(r.width(), r.height()) / 2 - 0.5;
    QPainterPath globe;
    globe.addEllipse(c, radius, radius);
    QRadialGradient sea(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(1, QColor(10, 60, 160));
    p.fillPath(globe, sea);
    p.save();
    // Land and grid lines run past the sea's edge and are cut off here.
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
    // Drawn after the clip is lifted, or the outer half of the rim would be lost. It relies on the
    // painter arriving without a brush, since a filled ellipse would cover the globe.
    p.setPen(QPen(QColor(10, 30, 80), std::max(0.6, radius * 0.08)));
    p.drawEllipse(c, radius, radius);
}

// A faint dark edge keeps white and yellow flags visible on light rows.
QImage SmallFlag(const FlagDesign &design) {
    return DrawPicture(FlagWidth, FlagHeight, [&](QPainter &p) {
        PaintFlagDesign(p, QRectF(0, 0, FlagWidth, FlagHeight), design);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(Qt::NoBrush);
        // Half-pixel offsets put the one-pixel pen exactly on the outermost rows and columns.
        p.drawRect(QRectF(0.5, 0.5, FlagWidth - 1, FlagHeight - 1));
    });
}

}  // namespace

void PaintCountryFlag(QPainter &painter, const QRectF &box, int countryId) {
    const auto &countries = Designs().countries;
    // The remainder keeps the index inside the list: id 203 wraps to design 0 and does not give
    // the globe.
    PaintFlagDesign(painter, box, countries[static_cast<size_t>(countryId) % countries.size()]);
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
