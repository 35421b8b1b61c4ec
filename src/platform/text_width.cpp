/*
 * Returns a measuring function that carries its own font metrics, so it stays usable after the
 * font passed in is gone.
 */
#include "platform/text_width.h"

#include <QFontMetrics>
#include <QString>

std::function<int(const std::u16string &)> FontTextWidth(const QFont &font) {
    return [metrics = QFontMetrics(font)](const std::u16string &text) {
        return metrics.horizontalAdvance(QString::fromStdU16String(text));
    };
}
