#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tables/first_row_index.h"

namespace {
struct Row {
    int32_t a = 0;
    int32_t b = 0;
    int32_t count = 0;
};
std::array<int32_t, 2> KeyOf(const Row &row) { return {row.a, row.b}; }

// The answer of a search from the first row, which the index must always give.
int Scan(const std::vector<Row> &table, int32_t a, int32_t b) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].a == a && table[i].b == b) return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST(FirstRowIndex, AnswersAsASearchFromTheFirstRowWhileTheTableGrows) {
    std::vector<Row> table;
    FirstRowIndex<Row, 2> index(table, KeyOf);
    // Keys come back again and again as the table grows through many resizes of the index.
    for (int i = 0; i < 20'000; ++i) {
        const Row row{i % 3'001, -(i % 7), i};
        if (i % 5 == 0)
            table.push_back(row);  // appended behind the index's back
        else
            index.Append(row);
    }
    for (int32_t a = 0; a < 3'001; a += 13)
        for (int32_t b = 0; b > -7; --b) ASSERT_EQ(index.Find({a, b}), Scan(table, a, b)) << a << " " << b;
    EXPECT_EQ(index.Find({3'001, 0}), -1);
    EXPECT_EQ(index.Find({-5, 5}), -1);
}

// Keys found once are found again cheaply; when rows are swapped in place behind the index's back,
// the answers must still follow the table and not the rows found before.
TEST(FirstRowIndex, RepeatedFindsFollowRowsRewrittenInPlace) {
    std::vector<Row> table;
    FirstRowIndex<Row, 2> index(table, KeyOf);
    for (int32_t a = 0; a < 50; ++a)
        for (int32_t b = 0; b < 4; ++b) index.Append({a, b, 0});
    for (int round = 0; round < 3; ++round) {
        for (int32_t a = 0; a < 50; ++a)
            for (int32_t b = 0; b < 4; ++b) ASSERT_EQ(index.Find({a, b}), Scan(table, a, b)) << round << " " << a;
        // Turn the table around in place: every key moves to another row, the size stays.
        std::reverse(table.begin(), table.end());
    }
}
