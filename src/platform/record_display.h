#pragma once
// What the screens show of a record: its 8-bit Windows-1252 names as Qt text and its crest. An index
// that names no row (player 0, team -1) shows nothing.
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <string_view>

#include "state/short_string.h"

QString RecordText(std::string_view cp1252);
template <std::size_t N>
QString RecordText(const ShortString<N> &text) {
    return RecordText(text.view());
}

QString PlayerName(int32_t player);
QString TeamName(int32_t team);
// The team's crest (GetCrestPath); null when it has none.
QPixmap TeamCrest(int32_t team);
// A picture file at a path the core gave (a crest); null for an empty path or an unreadable file.
QPixmap PictureAt(const std::string &path);
