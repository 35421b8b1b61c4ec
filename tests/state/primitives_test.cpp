/*
 * Covers the small building blocks that other code rests on: rounding, random numbers, dates, text
 * encodings and file names. Most checks compare a function with fixed values. The random generator
 * and the data root are global state, so a test that needs them sets its own seed or root first.
 */
#include <gtest/gtest.h>

#include "state/codepage.h"
#include "state/dates.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/rounding.h"

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // Exact halves go to the even side, so 2.5 gives 2 and 3.5 gives 4; anything off the half goes
    // to the nearer number.
    struct Case { double value; int64_t expected; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}};
    for (auto c : cases) EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

TEST(Rounding, DecimalFactorsAreExact) {
    // Passing the factor as integers keeps the half exact. In floating point 0.7 is slightly too
    // small, 45 * 0.7 comes out just under 31.5 and would round to 31, not 32.
    EXPECT_EQ(RoundRatio(45 * 7, 10), 32);   // 45 x 0.7 = 31.5
    EXPECT_EQ(RoundRatio(95 * 3, 10), 28);   // 95 x 0.3 = 28.5
    EXPECT_EQ(RoundRatio(-7, 2), -4);        // -3.5
    // A minus sign in the divisor must give the same result as one in the dividend.
    EXPECT_EQ(RoundRatio(7, -2), -4);
    EXPECT_EQ(RoundPercent(250, 1), 2);      // 2.5
}

TEST(RandomGenerator, SeededDrawsRepeatAndStayInRange) {
    SeedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) first.push_back(Random(7));
    SeedRandom(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random(7), first[i]);
    for (int v : first) ASSERT_TRUE(v >= 0 && v < 7);
}

TEST(RandomGenerator, NonPositiveBoundDrawsNothing) {
    SeedRandom(7);
    // The state is compared as well as the result: a draw with nothing to choose from must not
    // shift the numbers that later draws return.
    uint64_t before = RandomState();
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
    EXPECT_EQ(RandomState(), before);
}

TEST(RandomGenerator, ClockReseedIsOffUnlessTheGameTurnsItOn) {
    SeedRandom(9);
    uint64_t before = RandomState();
    // Without this default, a reseed inside tested code would break the tests that rely on a fixed
    // seed.
    ReseedFromClock();
    EXPECT_EQ(RandomState(), before);
}

TEST(Dates, DayCountsFromTheEpoch) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2, and 31 + 28 days later 1 March is day
    // 61.
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61.0);
    EXPECT_EQ(EncodeDate(2010, 1, 6), 40184.0);
    EXPECT_EQ(DecodeDate(40184.0), (CivilDate{2010, 1, 6}));
    // The fraction is the time of day and does not affect the date. Weekdays run from 1 for Sunday
    // to 7 for Saturday.
    EXPECT_EQ(DecodeDate(40184.75), (CivilDate{2010, 1, 6}));
    EXPECT_EQ(DayOfWeek(EncodeDate(2010, 1, 6)), 4);  // Wednesday
    EXPECT_EQ(DayOfWeek(EncodeDate(2014, 1, 1)), 4);
    EXPECT_EQ(DayOfWeek(0), 7);                       // Saturday
}

TEST(Codepage, Windows1252RoundTrips) {
    std::string all;
    // Zero is left out; the 255 other bytes must survive both round trips, including the few to
    // which Windows-1252 assigns no character.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(Cp1252ToUtf8("S\xE3o"), "S\xC3\xA3o");   // São
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");       // no Windows-1252 form
    // This character lies above U+FFFF, so it takes two UTF-16 units that have to be joined again
    // on the way back.
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("a\xF0\x9F\x98\x80z")), "a\xF0\x9F\x98\x80z");
}

TEST(Paths, UserNamesNeverLeaveTheirFolder) {
    struct Case { const char *name; bool safe; } cases[] = {
        {"my game.s10", true}, {"Copa-2010_b", true}, {"S\xC3\xA3o Paulo", true},
        {"../x", false}, {"a/b", false}, {"a\\b", false}, {".hidden", false}, {"", false},
        {"..", false}, {"x:y", false}, {"a\xC3\x97" "b", false} /* multiplication sign */,
        {"\xC2\xABq\xC2\xBB", false} /* quotation marks */, {"\xD0\x9C\xD0\xB8\xD1\x80", true} /* Cyrillic */,
        {"bad\xC3", false} /* cut UTF-8 */};
    for (auto c : cases) EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
    // IsPlainFileName is the looser check: it accepts brackets, apostrophes and plus signs, but
    // still refuses separators, the dot names and an empty name.
    struct Listed { const char *name; bool plain; } listed[] = {
        {"Game (2).s10", true}, {"it's+1.s10", true}, {"..", false}, {".", false}, {"a/b", false}, {"", false}};
    for (auto c : listed) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
    EXPECT_TRUE(IsPlainNumber("97"));
    EXPECT_FALSE(IsPlainNumber("../97"));
    EXPECT_FALSE(IsPlainNumber(""));
}

TEST(Paths, BackslashesAreFolders) {
    SetDataRoot("/games/q");
    EXPECT_EQ(DataPath("teams\\escudos\\x.png"), std::filesystem::path("/games/q/teams/escudos/x.png"));
}
