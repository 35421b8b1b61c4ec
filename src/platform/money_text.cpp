#include "platform/money_text.h"

#include "state/text_format.h"

// The number pattern keeps blanks in front of short numbers; after the "$" they would only push
// the digits away from it.
QString MoneyText(int64_t units) { return "$" + QString::fromStdString(FormatNumber(units)).trimmed(); }
