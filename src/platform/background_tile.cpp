#include "platform/background_tile.h"

#include <QPainter>
#include <map>

#include "state/paths.h"

QPixmap BackgroundTile(const QString &relativePath) {
    // Keyed by the full path, so that a new data root reads its own tile.
    static std::map<QString, QPixmap> tiles;
    QString path = QString::fromStdString(DataPath(relativePath.toStdString()).string());
    auto found = tiles.find(path);
    if (found == tiles.end()) found = tiles.emplace(path, QPixmap(path)).first;
    return found->second;
}

void PaintTiledBackground(QPainter &painter, const QRect &area, const QPixmap &tile, const QColor &colour) {
    painter.fillRect(area, colour);
    if (!tile.isNull()) painter.drawTiledPixmap(area, tile);
}
