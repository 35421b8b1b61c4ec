#pragma once
// Lays out and paints the runs of a formatted label (html_markup.h): fonts per run, IND columns,
// paragraph alignment, optional word wrap and pictures from a picture list.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <vector>

#include "platform/html_markup.h"

class PictureList;
class QPainter;

struct HtmlPlacedItem {
    int run = 0;          // index into HtmlText::runs
    QString text;         // the part of the run's text on this line (empty for a picture)
    QPixmap picture;
    QFont font;
    QPoint position;      // text: left end of the baseline; picture: top left
    QSize size;
};

struct HtmlLayout {
    std::vector<HtmlPlacedItem> items;
    QSize size;           // the box the text needs
};

struct HtmlPaintStyle {
    QColor textColour = Qt::black;
    QColor shadowColour = Qt::black;
    int shadowOffset = 1;  // 0 draws no shadow
};

// The font of a run on top of the widget's font.
QFont HtmlRunFont(const QFont &base, const HtmlStyle &style);
// "idx:N" is picture N of the list; any other source a named picture of the list, else a built-in
// picture of that name (ResourcePicture).
QPixmap ResolveHtmlPicture(const PictureList *pictures, const QString &source);
// Places the runs in a box of the given width (0: as wide as the longest line); with word wrap
// a line longer than the width breaks at blanks.
HtmlLayout LayoutHtml(const HtmlText &text, const QFont &base, const PictureList *pictures,
                      int width, bool wordWrap);
// Paints a layout with its top left at origin.
void PaintHtml(QPainter &painter, const HtmlText &text, const HtmlLayout &layout, QPoint origin,
               const HtmlPaintStyle &style);
