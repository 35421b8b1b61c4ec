#include "fonts.h"

#include <QRawFont>
#include <QTransform>
#include <QVector>
#include <cstdio>
#include <map>

namespace {

const char *FontFolder = "/usr/share/fonts/truetype/dejavu/";

struct FontFile {
    FontStyle style;
    const char *file;
};

const FontFile FontFiles[] = {
    {FontStyle::Regular, "DejaVuSans.ttf"},
    {FontStyle::Bold, "DejaVuSans-Bold.ttf"},
    {FontStyle::CondensedBold, "DejaVuSansCondensed-Bold.ttf"},
    {FontStyle::SerifBold, "DejaVuSerif-Bold.ttf"},
};

// Outlines are taken at a large fixed size and scaled, so that sizes between whole pixels work and
// neither the screen's dots per inch nor hinting play a part.
constexpr double OutlineSize = 200;

std::map<FontStyle, QRawFont> &LoadedFonts() {
    static std::map<FontStyle, QRawFont> fonts;
    return fonts;
}

}  // namespace

bool LoadGameFonts() {
    for (const FontFile &entry : FontFiles) {
        const QString path = QString(FontFolder) + entry.file;
        // Each font is read straight from its file: the system's font matching never picks another.
        QRawFont font(path, OutlineSize, QFont::PreferNoHinting);
        if (!font.isValid()) {
            std::fprintf(stderr, "font missing: %s (install fonts-dejavu-core)\n", qPrintable(path));
            return false;
        }
        LoadedFonts()[entry.style] = font;
    }
    return true;
}

QPainterPath TextPath(const QString &text, double pixelSize, FontStyle style) {
    const QRawFont &font = LoadedFonts().at(style);
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen(0, 0);
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    const double scale = pixelSize / OutlineSize;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath CentredText(const QString &text, double pixelSize, FontStyle style, const QRectF &box) {
    const QPainterPath path = TextPath(text, pixelSize, style);
    const double capHeight = LoadedFonts().at(style).capHeight() * pixelSize / OutlineSize;
    const double x = box.center().x() - path.boundingRect().center().x();
    const double y = box.center().y() + capHeight / 2;
    return path.translated(x, y);
}
