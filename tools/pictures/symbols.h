#pragma once
// Symbols drawn at any size into a box: the icons of the main window's top bar and the small icons
// of the club screens share them.
#include <QPainter>
#include <QRectF>

enum class Symbol {
    Gear, Calendar, Money, Table, Stadium, Shield, Magnifier, Coach, Cup, Ball, Shields, Mail, Palette,
    HeadToHead, Whistle, History, Statistics, Transfers, Book
};

// Paints the symbol centred in the box, as large as the box's shorter side allows.
void PaintSymbol(QPainter &painter, Symbol symbol, const QRectF &box);
