#pragma once
// The short date format every screen shows ("dd/mm/yyyy") for the game's day counts.
#include <QString>
#include <optional>

#include "state/record_types.h"

// The date as "dd/mm/yyyy".
QString FormatShortDate(DateValue date);
// The day count of a "dd/mm/yyyy" text; nothing when the text is no such date.
std::optional<DateValue> ParseShortDate(const QString &text);
