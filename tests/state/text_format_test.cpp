/*
 * Pins number and text formatting to exact strings, using inputs on both sides of the points where
 * the form changes. The number functions follow different rules for one value: 1234567 comes out
 * with a leading blank, without one, or as 1 234 k. The last test works on single-byte letters
 * written as hex escapes.
 */
#include <gtest/gtest.h>

#include "state/text_format.h"

// The listed results all hold three blanks, since a separator stays even when no digit stands
// before it: 5 gets three in front, 1234 two in front and one inside. A minus sign goes before the
// blanks.
TEST(TextFormat, NumberPatternKeepsItsBlanks) {
    struct Case { int64_t n; const char *text; } cases[] = {
        {0, "   0"},
        {5, "   5"},
        {999, "   999"},
        {1234, "  1 234"},
        {1234567, " 1 234 567"},
        {1234567890, "1 234 567 890"},
        {-1234, "-  1 234"},
        {12345678901, "12 345 678 901"},  // digits beyond the pattern go in front
    };
    for (auto c : cases) {
        EXPECT_EQ(FormatNumber(c.n), c.text) << c.n;
        // Widening char by char gives the right UTF-16 text because the expected strings are plain
        // ASCII.
        EXPECT_EQ(FormatNumberWide(c.n), std::u16string(c.text, c.text + std::char_traits<char>::length(c.text)));
    }
}

// The sign counts towards the length limit: 99999999 and -9999999 have eight characters and are
// grouped, 100000000 and -10000000 have nine and stay whole.
TEST(TextFormat, GroupThousandsCutsTheDigitString) {
    struct Case { int64_t n; const char *text; } cases[] = {
        {999, "999"},           {1000, "1 000"},          {99999, "99 999"},
        {123456, "123 456"},    {1234567, "1 234 567"},   {99999999, "99 999 999"},
        {100000000, "100000000"}, {-999, "-999"},         {-1000, "-1 000"},
        {-99999, "-99 999"},    {-100000, "-100 000"},    {-9999999, "-9 999 999"},
        {-10000000, "-10000000"}, {0, "0"},
    };
    for (auto c : cases) EXPECT_EQ(GroupThousands(c.n), c.text) << c.n;
}

TEST(TextFormat, ThousandsAreCutNeverRounded) {
    struct Case { int64_t n; const char *text; } cases[] = {
        {9999, "9999"},          {10999, "10 k"},          {12345, "12 k"},
        {999999, "999 k"},       {1234567, "1 234 k"},      {99999999, "99 999 k"},
        {123456789, "123 456 k"}, {1000000000, "1000000000"}, {-50000, "-50000"},
    };
    for (auto c : cases) EXPECT_EQ(FormatInThousands(c.n), c.text) << c.n;
}

TEST(TextFormat, FoldAccentsTouchesOnlyTheListedLowerCaseLetters) {
    EXPECT_EQ(FoldAccents("s\xE3o tom\xE9"), "sao tome");
    EXPECT_EQ(FoldAccents("\xC9"), "\xC9");          // upper-case É stays
    EXPECT_EQ(FoldAccents("k\xF6ln"), "k\xF6ln");    // ö stays
    EXPECT_EQ(FoldAccents("\xE7\xF1\xE4\xEB\xEF"), "cnaei");
}
