/*
 * Computes two square background images pixel by pixel and passes them to the PictureSet as game
 * files. Each pixel is a dark base colour shifted by a regular pattern plus soft noise from
 * WrappingNoise. Pattern and noise both fit a whole number of times into the tile, which makes
 * opposite edges match, so tile size, pattern period and cell count depend on each other.
 */
#include "tiles.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/seeded.h"
#include "picture_set.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Value noise on a lattice that wraps at the tile's edge, so the tile repeats without seams.
class WrappingNoise {
public:
    WrappingNoise(int cells, uint64_t seed) : cells_(cells), values_(static_cast<size_t>(cells * cells)) {
        Seeded rng(seed);
        for (double &v : values_) v = rng.Between(-1, 1);
    }
    // Noise at a point given in cells (0..cells).
    double At(double x, double y) const {
        // floor, unlike a plain cast, also rounds negative coordinates down, so the fractions
        // below stay within 0 and 1.
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double fx = Smooth(x - x0), fy = Smooth(y - y0);
        const double top = Lerp(Value(x0, y0), Value(x0 + 1, y0), fx);
        const double bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), fx);
        return Lerp(top, bottom, fy);
    }

private:
    // Has zero slope at 0 and 1, so neighbouring cells join without visible creases along the
    // lattice lines.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    double Value(int x, int y) const {
        // The second modulo brings negative indices into range. With 8 cells, index 8 becomes 0
        // and -1 becomes 7, so the last cell blends into the first.
        const int wx = ((x % cells_) + cells_) % cells_, wy = ((y % cells_) + cells_) % cells_;
        return values_[static_cast<size_t>(wy * cells_ + wx)];
    }
    int cells_;
    std::vector<double> values_;
};

QRgb Tinted(QColor base, double change) {
    auto channel = [change](int c) { return std::clamp(static_cast<int>(std::lround(c + change)), 0, 255); };
    return qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
}

// A fine diagonal weave over soft mottling, in the greens of the game's screens.
QImage MainTile() {
    QImage tile(MainTileSize, MainTileSize, QImage::Format_RGB32);
    const WrappingNoise mottle(8, HashName("f01"));
    for (int y = 0; y < MainTileSize; ++y)
        for (int x = 0; x < MainTileSize; ++x) {
            // Both waves repeat every 8 pixels and 8 divides 128, so the weave continues across
            // the edge.
            const double weave = std::sin(2 * Pi * (x + y) / 8.0) * std::sin(2 * Pi * (x - y) / 8.0);
            // The factor must equal the cell count given to mottle, so that the tile spans the
            // lattice exactly once.
            const double soft = mottle.At(x * 8.0 / MainTileSize, y * 8.0 / MainTileSize);
            tile.setPixel(x, y, Tinted(QColor(26, 72, 40), 5 * weave + 9 * soft));
        }
    return tile;
}

// Small raised diamonds on a deep blue-green.
QImage SecondTile() {
    QImage tile(SecondTileSize, SecondTileSize, QImage::Format_RGB32);
    const WrappingNoise mottle(4, HashName("f02"));
    for (int y = 0; y < SecondTileSize; ++y)
        for (int x = 0; x < SecondTileSize; ++x) {
            // Distance in steps from the centre of a 16-pixel square. Pixels at distance 7 are
            // lightened and those at 8 darkened, which makes the raised edge; (8, 1) gives 0 + 7 =
            // 7. Four squares fit into 64 pixels.
            const int d = std::abs(x % 16 - 8) + std::abs(y % 16 - 8);
            const double ridge = d == 7 ? 10 : d == 8 ? -8 : 0;
            const double soft = mottle.At(x * 4.0 / SecondTileSize, y * 4.0 / SecondTileSize);
            tile.setPixel(x, y, Tinted(QColor(16, 46, 40), ridge + 6 * soft));
        }
    return tile;
}

}  // namespace

void AddBackgroundTiles(PictureSet &pictures) {
    pictures.AddGameFile("img/f01.jpg", MainTile());
    pictures.AddGameFile("img/f02.bmp", SecondTile());
}
