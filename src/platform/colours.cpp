/*
 * Converts stored colours to Qt's and back by moving single bytes, and reads the colour spellings
 * of markup; alpha is not carried over in either direction.
 */
#include "platform/colours.h"

QColor ToQColor(Colour colour) {
    auto value = static_cast<uint32_t>(colour);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

Colour FromQColor(const QColor &colour) {
    return static_cast<Colour>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

QColor ParseMarkupColour(const QString &text) {
    QString name = text.trimmed();
    // The digits are a stored value, so $0000FF is red, whereas #0000FF is blue.
    if (name.startsWith('$')) {
        bool ok = false;
        uint value = name.mid(1).toUInt(&ok, 16);
        return ok ? ToQColor(static_cast<Colour>(value)) : QColor();
    }
    if (name.startsWith("cl", Qt::CaseInsensitive) && name.size() > 2) name = name.mid(2);
    QColor colour = QColor::fromString(name);
    return colour.isValid() ? colour : QColor();
}

QColor EvenRowColour() { return Qt::white; }
QColor OddRowColour() { return ToQColor(0xECFFFF); }
