#pragma once
// Lettering for the pictures. Only the DejaVu fonts from the system's font folder are used, never the
// system default, and text is drawn as outlines, so the pixels do not depend on hinting settings.
#include <QPainterPath>
#include <QRectF>
#include <QString>

enum class FontStyle { Regular, Bold, CondensedBold, SerifBold };

// Loads the DejaVu fonts from their files; false (after a message on stderr) when one is missing.
bool LoadGameFonts();

// The outline of a text at a pixel size, its baseline starting at the origin.
QPainterPath TextPath(const QString &text, double pixelSize, FontStyle style);

// The outline of a text centred in a box (horizontally on its ink, vertically on cap height).
QPainterPath CentredText(const QString &text, double pixelSize, FontStyle style, const QRectF &box);
