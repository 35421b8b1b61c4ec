/*
 * Holds the picture lists that screens share, each built on first use and handed out as a
 * reference to one static list. The two flag lists are loaded from numbered files and tried again
 * while empty; the others are built once and keep what they got. Callers pick pictures by
 * position, so the order of the Add calls matters. The lists hold pixmaps, so the Qt application
 * must exist before the first call.
 */
#include "platform/shared_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/picture_list.h"

namespace {
// Country ids 0..201, the spare design 202 and the world 203.
constexpr int LastFlag = 203;
constexpr int LastState = 26;

// A list of numbered built-in pictures, tried again while empty: a test may register the built-in
// pictures after an earlier lookup.
const PictureList &NumberedPictures(PictureList &list, const char *folder, int last) {
    // A list that holds at least one picture is not loaded again, so pictures registered after
    // that are not picked up.
    if (list.Count() == 0) list.LoadNumbered(folder, 0, last, "png");
    return list;
}

QPixmap TickBox(bool ticked) {
    QPixmap box(16, 16);
    box.fill(Qt::transparent);
    QPainter p(&box);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 90, 70), 1));
    p.setBrush(QColor(250, 252, 245));
    // The half-pixel edges centre the 1-pixel pen on whole pixels, which keeps the straight sides
    // sharp. The outline runs from pixel 1 to pixel 14 of the 16.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    if (ticked) {
        QPainterPath tick;
        tick.moveTo(4, 8.5);
        tick.lineTo(7, 11.5);
        tick.lineTo(12.5, 4.5);
        p.setPen(QPen(QColor(20, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return box;
}
}  // namespace

const PictureList &CountryFlags() {
    static PictureList flags;
    return NumberedPictures(flags, ":/flags", LastFlag);
}

const PictureList &StateFlags() {
    static PictureList states;
    return NumberedPictures(states, ":/states", LastState);
}

const PictureList &TickPictures() {
    static PictureList ticks = [] {
        PictureList list;
        // Unticked comes first, so a bool turned into 0 or 1 picks the right box.
        list.Add(TickBox(false));
        list.Add(TickBox(true));
        return list;
    }();
    return ticks;
}

const PictureList &StarPictures() {
    static PictureList stars = [] {
        PictureList list;
        // The null picture fills index 0, so that 0 shows nothing and 1 shows the star.
        list.Add(QPixmap());
        list.Add(QPixmap(":/lists/marks/12.png"));
        return list;
    }();
    return stars;
}

const PictureList &EventIcons() {
    static PictureList icons = [] {
        PictureList list;
        // Each icon can be found by position, from i_gol at 0 to i_sub at 6, and by name, which
        // CareerTableIcons relies on. A name put in the middle would shift the positions after it.
        for (const char *name : {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"})
            list.Add(QPixmap(QString(":/icons/%1.png").arg(name)), name);
        return list;
    }();
    return icons;
}

const PictureList &CareerTableIcons() {
    static PictureList icons = [] {
        PictureList list;
        // Sixteen blank slots come first so that Set has an index to fill up to 15. Only 1, 2, 3
        // and 15 get an icon; the rest stay blank.
        for (int i = 0; i <= 15; ++i) list.Add(QPixmap());
        const std::pair<int, const char *> named[] = {{15, "i_gol"}, {2, "i_ca"}, {1, "i_cv"}, {3, "i_ct"}};
        // The call to EventIcons builds that list if needed, so the two may be asked for in either
        // order.
        for (const auto &[index, name] : named) list.Set(index, EventIcons().Named(name));
        return list;
    }();
    return icons;
}
