#pragma once
// The finance report of a club: its season statement in the rows the report shows, headings
// included, every sum worked out in 64 bits so that no total of the 32-bit saved sums wraps.
#include <cstdint>
#include <vector>

struct FinanceReportRow {
    int32_t Caption = 0;   // language text
    bool Heading = false;  // a heading row shows no amount
    int64_t Amount = 0;    // whole units
};

// The rows in the report's order: the income heading and rows 1..6, the expenses heading and rows
// 7..13, then the balance, the interest, the weekly wage bill and the cash. Empty for a team that
// is not a club.
std::vector<FinanceReportRow> FinanceReportRows(int32_t club);
