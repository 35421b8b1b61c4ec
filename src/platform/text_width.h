#pragma once
// The pixel width of texts in a font, as a function the core's layout rules can take (the short
// names under the shirts are measured in the number labels' font).
#include <QFont>
#include <functional>
#include <string>

std::function<int(const std::u16string &)> FontTextWidth(const QFont &font);
