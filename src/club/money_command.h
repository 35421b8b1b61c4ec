#pragma once
// The answer of a command that moves a club's cash (borrow, repay, build, a contract accepted):
// whether it was done, the text to show, and the change of cash it made in whole units (negative
// for money paid out), so that the screen and the tests read what really moved.
#include <cstdint>

#include "club/command_result.h"

struct MoneyCommandResult : CommandResult {
    int64_t CashChange = 0;

    static MoneyCommandResult Refused(int32_t text) { return {{false, text}, 0}; }
    static MoneyCommandResult Carried(int64_t cashChange, int32_t text = 0) { return {{true, text}, cashChange}; }
};
