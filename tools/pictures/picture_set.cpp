/*
 * Encodes each picture by its file extension, writes it and records it for the resource list and
 * the contact sheet. Both add methods go through Save, which creates the folder, chooses the GIF
 * encoder or Qt's writer, and turns a failure into a message and a cleared ok_ instead of
 * stopping. A picture is therefore recorded even when its file could not be written, so Ok() has
 * to be checked after the adds. The resource list is built from resources_ at the time of the
 * call, so it must come after the last add or alias.
 */
#include "picture_set.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <map>

#include "gif_writer.h"

namespace {

// GIF needs a palette: the colours of the picture in order of first use; fully transparent pixels
// share one entry. Pictures meant for GIF are drawn without antialiasing, so they have few colours.
bool ToIndexed(const QImage &source, IndexedPicture &out) {
    // ARGB32 keeps colour unpremultiplied, so each scan line can be read as QRgb and its low 24
    // bits are the true colour.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::map<uint32_t, uint8_t> indexOf;
    out.width = image.width(), out.height = image.height();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = qAlpha(row[x]) < 128;
            // Opaque keys have a zero top byte, so the clear key cannot collide with a colour, not
            // even with black, whose key is 0.
            const uint32_t key = clear ? 0xFF000000u : (row[x] & 0xFFFFFFu);
            auto found = indexOf.find(key);
            if (found == indexOf.end()) {
                // Indices must fit a uint8_t, so a 257th entry, counting the clear one, fails the
                // conversion and leaves `out` half filled.
                if (out.palette.size() == 256) return false;
                if (clear) out.transparentIndex = static_cast<int>(out.palette.size());
                found = indexOf.emplace(key, static_cast<uint8_t>(out.palette.size())).first;
                out.palette.push_back(clear ? 0 : key);
            }
            out.pixels.push_back(found->second);
        }
    }
    return true;
}

bool WriteBytes(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    // commit() also reports an earlier failed write, and until it succeeds the old file stays in
    // place.
    return file.commit();
}

bool WriteGif(const QString &path, const QImage &image) {
    IndexedPicture indexed;
    if (!ToIndexed(image, indexed)) return false;
    const std::vector<uint8_t> bytes = EncodeGif(indexed);
    return WriteBytes(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

bool WriteWithQt(const QString &path, const QImage &image, const QByteArray &format) {
    QImage prepared = image;
    if (format == "bmp") prepared = image.convertToFormat(QImage::Format_RGB888);  // 24-bit, as readers expect
    if (format == "jpeg") prepared = image.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, format);
    if (format == "jpeg") writer.setQuality(92);
    // Leaving without commit() discards the partly written data.
    if (!writer.write(prepared)) return false;
    return file.commit();
}

}  // namespace

PictureSet::PictureSet(QString gameDir, QString resourceDir)
    : gameDir_(std::move(gameDir)), resourceDir_(std::move(resourceDir)) {}

void PictureSet::AddGameFile(const QString &relative, const QImage &image) {
    Save(gameDir_ + "/" + relative, image);
    drawn_.push_back({relative, image});
}

void PictureSet::AddResource(const QString &path, const QImage &image) {
    Save(resourceDir_ + "/" + path, image);
    resources_.emplace_back(path, path);
    drawn_.push_back({":/" + path, image});
}

void PictureSet::AddAlias(const QString &alias, const QString &path) { resources_.emplace_back(alias, path); }

void PictureSet::Save(const QString &path, const QImage &image) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = QDir().mkpath(QFileInfo(path).absolutePath());
    if (written) {
        // WriteWithQt compares against "jpeg", so the short suffix is translated before the call.
        if (suffix == "gif")
            written = WriteGif(path, image);
        else
            written = WriteWithQt(path, image, suffix == "jpg" ? QByteArray("jpeg") : suffix.toLatin1());
    }
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok_ = false;
    }
}

bool PictureSet::WriteResourceList() const {
    std::vector<std::pair<QString, QString>> sorted = resources_;
    // Sorting makes the list independent of the order in which pictures were added.
    std::sort(sorted.begin(), sorted.end());
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto &[alias, file] : sorted)
        text += "  <file alias=\"" + alias.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
    text += "</qresource>\n</RCC>\n";
    return QDir().mkpath(resourceDir_) && WriteBytes(resourceDir_ + "/pictures.qrc", text);
}
