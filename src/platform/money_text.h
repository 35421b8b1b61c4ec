#pragma once
// Money as the small dialogs show it: "$" and the whole units with a blank between thousand groups.
#include <QString>
#include <cstdint>

QString MoneyText(int64_t units);
