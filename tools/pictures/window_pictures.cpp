/*
 * Paints the main window's top bar and a set of small icons, and adds them to the PictureSet as
 * resources. Both are driven by tables that pair a place or a file name with a Symbol, and
 * PaintSymbol does the drawing for both. Adding an icon therefore takes only a table row, provided
 * its symbol exists.
 */
#include "window_pictures.h"

#include "fonts.h"
#include "painting.h"
#include "picture_set.h"
#include "symbols.h"

namespace {

// The bar's hot zones in its own pixels (bounds included), each with the symbol of its command:
// game menu, matches, money, standings, stadium, club, search, coaches, champions, scorers, clubs.
struct Zone {
    QRect box;
    Symbol symbol;
};

// QRect built from two points includes both corners: 110 to 147 is 38 pixels wide.
const Zone Zones[] = {
    {QRect(QPoint(110, 11), QPoint(147, 43)), Symbol::Gear},      {QRect(QPoint(163, 11), QPoint(200, 43)), Symbol::Calendar},
    {QRect(QPoint(223, 11), QPoint(262, 40)), Symbol::Money},     {QRect(QPoint(279, 8), QPoint(312, 40)), Symbol::Table},
    {QRect(QPoint(339, 8), QPoint(385, 40)), Symbol::Stadium},    {QRect(QPoint(412, 4), QPoint(467, 35)), Symbol::Shield},
    {QRect(QPoint(487, 6), QPoint(526, 35)), Symbol::Magnifier},  {QRect(QPoint(550, 4), QPoint(575, 36)), Symbol::Coach},
    {QRect(QPoint(596, 4), QPoint(625, 36)), Symbol::Cup},        {QRect(QPoint(638, 2), QPoint(664, 37)), Symbol::Ball},
    {QRect(QPoint(684, 4), QPoint(716, 36)), Symbol::Shields},
};

QImage DrawTopBar() {
    return DrawPicture(TopBarWidth, TopBarHeight, [](QPainter &p) {
        QLinearGradient bar(0, 0, 0, TopBarHeight);
        bar.setColorAt(0, QColor(44, 70, 104));
        bar.setColorAt(0.55, QColor(18, 36, 62));
        bar.setColorAt(1, QColor(8, 18, 34));
        p.fillRect(QRectF(0, 0, TopBarWidth, TopBarHeight), bar);
        p.fillRect(QRectF(0, TopBarHeight - 2, TopBarWidth, 2), QColor(230, 185, 60));
        const QPainterPath logo = TextPath("Q2010", 26, FontStyle::CondensedBold).translated(14, 42);
        FillHaloed(p, logo, MetalGradient(QRectF(14, 20, 80, 24), Metal::Gold), QColor(30, 15, 0), 3);
        for (const Zone &zone : Zones) {
            const QRectF box = QRectF(zone.box).adjusted(0, 0, 1, 1);
            QPainterPath plate;
            plate.addRoundedRect(box.adjusted(1, 1, -1, -1), 5, 5);
            // Fill and border are nearly transparent, so the bar's gradient shows through the
            // plate.
            FillOutlined(p, plate, QColor(255, 255, 255, 22), QColor(255, 255, 255, 45), 1);
            // The inset keeps the symbol clear of the plate's border. The shorter side sets its
            // size: the height in the wide Stadium zone, the width in the narrow Coach zone.
            PaintSymbol(p, zone.symbol, box.adjusted(3, 3, -3, -3));
        }
    });
}

// The first entry becomes the file name under "icons/", so renaming one changes the resource path.
const std::pair<const char *, Symbol> SmallIcons[] = {
    {"mail", Symbol::Mail},         {"money", Symbol::Money},         {"colours", Symbol::Palette},
    {"headtohead", Symbol::HeadToHead}, {"referee", Symbol::Whistle}, {"history", Symbol::History},
    {"stats", Symbol::Statistics},  {"fixtures", Symbol::Calendar},   {"transfers", Symbol::Transfers},
    {"trophies", Symbol::Cup},      {"clubrecord", Symbol::Book},
};

}  // namespace

void AddWindowPictures(PictureSet &pictures) {
    pictures.AddResource("pictures/nova_barra.png", DrawTopBar());
    for (const auto &[name, symbol] : SmallIcons)
        pictures.AddResource(QString("icons/%1.png").arg(name),
                             DrawPicture(24, 24, [symbol = symbol](QPainter &p) { PaintSymbol(p, symbol, QRectF(0, 0, 24, 24)); }));
}
