#pragma once
// What the transfer and hiring logs list, newest first: the whole transfer log (the latest 200),
// the coach appointments (the latest 200), or every transfer into or out of one club.
#include <cstdint>
#include <string>
#include <vector>

#include "state/record_types.h"

enum TransferLogMode : int32_t { WholeTransferLog = 1, CoachHireLog = 2, ClubTransferLog = 3 };
constexpr std::size_t TransferLogLimit = 200;

struct TransferLogRow {
    int32_t Row = -1;          // its index in Transfers or CoachHires
    DateValue Date = 0;        // transfers only
    std::u16string Year;       // appointments only
    std::u16string Name, From, To, Value;
};
std::vector<TransferLogRow> FillTransferLog(int32_t mode, int32_t club);
// The caption line above the log.
std::u16string TransferLogCaption(int32_t mode, int32_t club);
