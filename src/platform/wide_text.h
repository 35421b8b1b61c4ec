#pragma once
// The game core writes its texts as UTF-16 strings; the screens show them as QString.
#include <QString>
#include <string>

inline QString Q(const std::u16string &text) { return QString::fromStdU16String(text); }
