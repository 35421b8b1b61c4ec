/*
 * Turns record indexes and Windows-1252 bytes into Qt text and pictures, with empty text for an
 * index without a row.
 */
#include "platform/record_display.h"

#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/table_rows.h"
#include "state/tables.h"

QString RecordText(std::string_view cp1252) { return QString::fromStdU16String(Cp1252ToUtf16(cp1252)); }

QString PlayerName(int32_t player) {
    // Player 0 is refused before the row test; in TeamName, HasRow alone decides about team 0.
    if (player < 1 || !HasRow(Players, player)) return {};
    return RecordText(Players[static_cast<std::size_t>(player)].Name);
}

QString TeamName(int32_t team) {
    if (!HasRow(Teams, team)) return {};
    return RecordText(Teams[static_cast<std::size_t>(team)].Name);
}

QPixmap TeamCrest(int32_t team) { return PictureAt(GetCrestPath(team)); }

QPixmap PictureAt(const std::string &path) {
    if (path.empty()) return {};
    return QPixmap(QString::fromStdString(path));
}
