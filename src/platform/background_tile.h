#pragma once
// The background tiles that most screens paint ("img/f01.jpg", a few screens "img/f02.bmp"),
// read once from the data root. A missing tile leaves the form in its own colour.
#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

// The common tile of most screens.
inline constexpr const char *MainBackgroundTile = "img/f01.jpg";
// The tile of the load screen and the national-team window.
inline constexpr const char *SecondBackgroundTile = "img/f02.bmp";

// The tile at a path under the data root; null when the file is missing or unreadable.
QPixmap BackgroundTile(const QString &relativePath = MainBackgroundTile);
// Fills the area with the colour, then tiles the picture over it when there is one.
void PaintTiledBackground(QPainter &painter, const QRect &area, const QPixmap &tile, const QColor &colour);
