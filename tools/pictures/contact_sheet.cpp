/*
 * Sorts a copy of the run's pictures by folder, gives each a box on a sheet of fixed width, then
 * paints them all and saves the result. The layout has to come first because it yields the height
 * the sheet is created with. Each placed item points into the sorted copy, so that vector must
 * stay alive and unchanged until the painting is done.
 */
#include "contact_sheet.h"

#include <QFileInfo>
#include <algorithm>

#include "fonts.h"
#include "painting.h"

namespace {

constexpr int SheetWidth = 1500, Gap = 10, LabelHeight = 14;

struct Placed {
    const PictureSet::Drawn *picture;
    QRect box;  // where the (scaled) picture goes
};

// Small pictures are enlarged by whole steps so their pixels can be judged; wide ones shrink to fit.
QSize ShownSize(const QImage &image) {
    const int longest = std::max(image.width(), image.height());
    // A longest side of 24 is shown at 72, 25 at 50, 64 at 128, and 65 at its own size.
    const int scale = longest <= 24 ? 3 : longest <= 64 ? 2 : 1;
    QSize size = image.size() * scale;
    // The height passed in is the current one, so only the width limits the result: 2000 x 100
    // becomes 1480 x 74.
    if (size.width() > SheetWidth - 2 * Gap) size.scale(SheetWidth - 2 * Gap, size.height(), Qt::KeepAspectRatio);
    return size;
}

QString FolderOf(const QString &name) { return QFileInfo(name).path(); }

QString LabelOf(const QString &name) {
    const QString label = QFileInfo(name).completeBaseName();
    // Fifteen characters or more become thirteen and an ellipsis, so a label never exceeds
    // fourteen.
    return label.size() > 14 ? label.left(13) + QChar(0x2026) : label;
}

std::vector<Placed> LayOut(const std::vector<PictureSet::Drawn> &pictures, int &height) {
    std::vector<Placed> placed;
    int x = Gap, y = Gap, rowHeight = 0;
    QString folder;
    for (const PictureSet::Drawn &picture : pictures) {
        const QSize size = ShownSize(picture.image);
        // A narrow picture still gets a cell of 48, which leaves room for its label.
        const int cellWidth = std::max(size.width(), 48);
        const bool newFolder = FolderOf(picture.name) != folder;
        // The test x > Gap keeps the first folder from starting with an empty row. A picture of
        // the full 1480 ends exactly at the right margin, so it fits a fresh row.
        if (x + cellWidth > SheetWidth - Gap || (newFolder && x > Gap)) {
            x = Gap;
            y += rowHeight + LabelHeight + Gap;
            rowHeight = 0;
        }
        folder = FolderOf(picture.name);
        placed.push_back({&picture, QRect(QPoint(x, y), size)});
        x += cellWidth + Gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    height = y + rowHeight + LabelHeight + Gap;
    return placed;
}

void PaintChecker(QPainter &p, const QRect &box) {
    for (int y = box.top(); y < box.bottom(); y += 6)
        for (int x = box.left(); x < box.right(); x += 6)
            p.fillRect(QRect(x, y, 6, 6).intersected(box), ((x + y) / 6) % 2 ? QColor(150, 150, 150) : QColor(110, 110, 110));
}

}  // namespace

bool WriteContactSheet(const std::vector<PictureSet::Drawn> &drawn, const QString &path) {
    std::vector<PictureSet::Drawn> pictures = drawn;
    // Stable, so pictures of one folder keep the order they were drawn in.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const auto &a, const auto &b) { return FolderOf(a.name) < FolderOf(b.name); });
    int height = 0;
    const std::vector<Placed> placed = LayOut(pictures, height);
    const QImage sheet = DrawPicture(SheetWidth, height, [&](QPainter &p) {
        for (const Placed &item : placed) {
            PaintChecker(p, item.box);
            p.save();
            // Smoothing is for shrunk pictures only; enlarged ones keep hard pixel edges.
            p.setRenderHint(QPainter::SmoothPixmapTransform, item.box.width() < item.picture->image.width());
            p.drawImage(item.box, item.picture->image);
            p.restore();
            const QRectF label(item.box.left() - 4, item.box.bottom() + 2, std::max(item.box.width(), 48) + 8, LabelHeight);
            p.fillPath(CentredText(LabelOf(item.picture->name), 9, FontStyle::Regular, label), Qt::white);
        }
    }, QColor(45, 45, 50));
    return sheet.save(path, "PNG");
}
