/*
 * Converts between day counts and "dd/mm/yyyy" text through EncodeDate and DecodeDate; parsing
 * refuses a date that does not come back unchanged from that round trip.
 */
#include "platform/short_date.h"

#include <QStringList>

#include "state/dates.h"

QString FormatShortDate(DateValue date) {
    CivilDate civil = DecodeDate(date);
    return QString("%1/%2/%3")
        .arg(civil.day, 2, 10, QChar('0'))
        .arg(civil.month, 2, 10, QChar('0'))
        .arg(civil.year, 4, 10, QChar('0'));
}

std::optional<DateValue> ParseShortDate(const QString &text) {
    QStringList parts = text.trimmed().split('/');
    if (parts.size() != 3) return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    int day = parts[0].toInt(&okDay), month = parts[1].toInt(&okMonth), year = parts[2].toInt(&okYear);
    // Unpadded numbers pass too: "5/3/2010" gives day 5, month 3.
    if (!okDay || !okMonth || !okYear || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    DateValue value = EncodeDate(year, month, day);
    if (!(DecodeDate(value) == CivilDate{year, month, day})) return std::nullopt;  // 31/02 and the like
    return value;
}
