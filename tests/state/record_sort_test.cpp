/*
 * Tests a record sort whose order of equal records is part of its contract. Records carry a key
 * that is compared and a tag that is not, so the tags read off after sorting reveal where each
 * equal record ended up. Filler bytes derived from the tag show whether a record moved as a whole.
 * Fixed inputs pin the exact order, while seeded random inputs check general properties: ascending
 * keys, intact records and nothing lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/random.h"
#include "state/record_sort.h"

namespace {

// Raw records of any size: byte 0 the key, byte 1 a tag, the rest filler bytes that follow the
// tag, so that a record exchanged only in part shows up.
struct RawRecords {
    // Bytes per record; at least 2, since the key and the tag are always written.
    std::size_t size;
    std::vector<unsigned char> bytes;

    int Count() const { return static_cast<int>(bytes.size() / size); }
    // The pointer leads into the vector's storage and holds until that vector is resized.
    unsigned char *At(int k) { return bytes.data() + k * size; }
};

// The sum is cut to one byte: tag 'a' (97) at byte 2 gives 679 + 2 = 681, stored as 169. Bytes
// taken from a record with another tag would normally not match.
unsigned char Filler(unsigned char tag, std::size_t i) { return static_cast<unsigned char>(tag * 7 + i); }

RawRecords MakeRecords(const std::vector<std::pair<int, char>> &keysAndTags, std::size_t size) {
    RawRecords records{size, std::vector<unsigned char>(keysAndTags.size() * size)};
    for (int k = 0; k < records.Count(); ++k) {
        unsigned char *r = records.At(k);
        // The key is stored in one byte, which limits tests to keys from 0 to 255.
        r[0] = static_cast<unsigned char>(keysAndTags[k].first);
        r[1] = static_cast<unsigned char>(keysAndTags[k].second);
        for (std::size_t i = 2; i < size; ++i) r[i] = Filler(r[1], i);
    }
    return records;
}

// "3a1b..." -> key 3 tag 'a', key 1 tag 'b', ...
std::vector<std::pair<int, char>> KeysAndTags(const std::string &pairs) {
    std::vector<std::pair<int, char>> out;
    // Keys are single digits, and a lone last character without its partner is ignored.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) out.push_back({pairs[i] - '0', pairs[i + 1]});
    return out;
}

// Equal keys, tags 'a', 'b', ... in order.
std::vector<std::pair<int, char>> EqualKeys(int count) {
    std::vector<std::pair<int, char>> out;
    for (int k = 0; k < count; ++k) out.push_back({1, static_cast<char>('a' + k)});
    return out;
}

// Looks at the key byte alone. Were the tag compared too, there would be no equal records and the
// tests of their order would show nothing.
int CompareKeys(const void *a, const void *b) {
    int x = *static_cast<const unsigned char *>(a), y = *static_cast<const unsigned char *>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string Tags(RawRecords &records) {
    std::string tags;
    for (int k = 0; k < records.Count(); ++k) tags += static_cast<char>(records.At(k)[1]);
    return tags;
}

bool KeysAscend(RawRecords &records) {
    for (int k = 1; k < records.Count(); ++k)
        if (records.At(k - 1)[0] > records.At(k)[0]) return false;
    return true;
}

bool FillerIntact(RawRecords &records) {
    for (int k = 0; k < records.Count(); ++k)
        for (std::size_t i = 2; i < records.size; ++i)
            if (records.At(k)[i] != Filler(records.At(k)[1], i)) return false;
    return true;
}

// Sorts a fresh copy and returns its tags, so callers can reuse their input. The filler check sits
// here so that each caller gets it as well.
std::string SortedTags(const std::vector<std::pair<int, char>> &input, std::size_t size) {
    RawRecords records = MakeRecords(input, size);
    SortRecords(records.bytes.data(), records.Count(), size, CompareKeys);
    EXPECT_TRUE(FillerIntact(records)) << "element size " << size;
    return Tags(records);
}

// 20 records, five keys four times each.
const std::string TwentyRecords = "3a1b4c1d5e2f3g5h2i4j1k3l5m2n4o3p1q2r5s4t";

}  // namespace

TEST(RecordSort, EqualRecordsEndInTheOrderTheAlgorithmLeavesThem) {
    // Worked out by hand: three partitions (pivots 4j, 3a, 2n after the medians of three) and
    // four insertion-sorted ranges.
    const std::string expected = "kbdqrifnlgpaotjcmhes";
    // The order must depend on the comparisons alone, so records from 2 to 600 bytes have to give
    // the same result.
    for (std::size_t size : {2u, 5u, 7u, 8u, 13u, 81u, 600u})
        EXPECT_EQ(SortedTags(KeysAndTags(TwentyRecords), size), expected) << "element size " << size;
}

TEST(RecordSort, EightEqualRecordsKeepTheirOrderNineAreTurnedRound) {
    // Up to eight records are handled by insertion, which keeps equal ones in place. From nine on
    // the range is partitioned first, and equal keys come out reversed.
    struct Case { int count; const char *expected; } cases[] = {
        {2, "ab"}, {8, "abcdefgh"}, {9, "ihgfedcba"}, {10, "jihgfedcba"}};
    for (const Case &c : cases)
        for (std::size_t size : {5u, 13u}) EXPECT_EQ(SortedTags(EqualKeys(c.count), size), c.expected);
}

TEST(RecordSort, TypedRecordsSortLikeRawOnes) {
    struct Tagged {
        int32_t key;
        char tag;
    };
    std::vector<Tagged> records;
    for (auto [key, tag] : KeysAndTags(TwentyRecords)) records.push_back({key, tag});
    int calls = 0;
    SortRecords(records, [&calls](const Tagged &a, const Tagged &b) {
        ++calls;
        // The callback may return any negative, zero or positive number, not just -1, 0 and 1; the
        // small keys keep the difference from overflowing.
        return a.key - b.key;
    });
    std::string tags;
    for (const Tagged &r : records) tags += r.tag;
    EXPECT_EQ(tags, "kbdqrifnlgpaotjcmhes");
    EXPECT_GT(calls, 0);
}

TEST(RecordSort, NoOrOneRecordIsLeftAlone) {
    int calls = 0;
    // The comma expression counts the call and then returns 0, so the final check on calls proves
    // that no comparison took place.
    auto counting = [&calls](const void *, const void *) { return ++calls, 0; };
    RawRecords one = MakeRecords({{5, 'x'}}, 7);
    SortRecords(one.bytes.data(), 0, 7, counting);
    SortRecords(one.bytes.data(), 1, 7, counting);
    RawRecords three = MakeRecords(KeysAndTags("3a2b1c"), 7);
    SortRecords(three.bytes.data(), 7, 2, 1, counting);  // hi below lo
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tags(one), "x");
    EXPECT_EQ(Tags(three), "abc");
}

TEST(RecordSort, OnlyTheGivenRangeIsSorted) {
    RawRecords records = MakeRecords(KeysAndTags(TwentyRecords), 7);
    // Both bounds are inclusive: 2 to 16 covers 15 records, leaving two in front and three behind.
    SortRecords(records.bytes.data(), 7, 2, 16, CompareKeys);
    std::string tags = Tags(records);
    EXPECT_EQ(tags.substr(0, 2), "ab");
    EXPECT_EQ(tags.substr(17), "rst");
    // The end iterator stands one past record 16, hence 17 * 7.
    RawRecords middle{7, {records.bytes.begin() + 2 * 7, records.bytes.begin() + 17 * 7}};
    EXPECT_TRUE(KeysAscend(middle));
}

TEST(RecordSort, SortedAndReversedInputsAroundTheInsertionLimit) {
    for (int count : {7, 8, 9, 10, 16, 17, 64, 250}) {  // keys are one byte
        std::vector<std::pair<int, char>> ascending, descending;
        std::string identity;
        for (int k = 0; k < count; ++k) {
            // Key and tag are the same number, so a correct result reads 0, 1, 2 and so on,
            // whatever the input order. The lengths lie around the limit of eight and its double,
            // where the handling of ranges changes.
            ascending.push_back({k, static_cast<char>(k)});
            descending.push_back({count - 1 - k, static_cast<char>(count - 1 - k)});
            identity += static_cast<char>(k);
        }
        EXPECT_EQ(SortedTags(ascending, 5), identity) << count << " ascending";
        EXPECT_EQ(SortedTags(descending, 13), identity) << count << " descending";
    }
}

TEST(RecordSort, ShortRangesSortStably) {
    SeedRandom(1107);
    for (int count = 2; count <= 8; ++count)
        for (int round = 0; round < 40; ++round) {
            std::vector<std::pair<int, char>> input;
            // Three possible keys in up to eight records make ties frequent, and it is the ties
            // that tell a stable sort from an unstable one.
            for (int k = 0; k < count; ++k) input.push_back({Random(3), static_cast<char>('a' + k)});
            std::vector<std::pair<int, char>> stable = input;
            // The reference sort compares keys alone; including the tag would impose an order on
            // ties that the input did not have.
            std::stable_sort(stable.begin(), stable.end(),
                             [](auto &a, auto &b) { return a.first < b.first; });
            std::string expected;
            for (auto &r : stable) expected += r.second;
            ASSERT_EQ(SortedTags(input, 7), expected);
        }
}

TEST(RecordSort, RandomInputsComeOutSortedAndWhole) {
    SeedRandom(20100);
    for (int round = 0; round < 300; ++round) {
        // The count runs from 0 to 119, so empty and single-record inputs can turn up too.
        int count = Random(120);
        std::size_t size = std::vector<std::size_t>{5, 7, 13}[Random(3)];
        std::vector<std::pair<int, char>> input;
        for (int k = 0; k < count; ++k) input.push_back({Random(5), static_cast<char>(Random(256))});
        RawRecords records = MakeRecords(input, size);
        SortRecords(records.bytes.data(), count, size, CompareKeys);
        ASSERT_TRUE(KeysAscend(records)) << "round " << round;
        ASSERT_TRUE(FillerIntact(records)) << "round " << round;
        std::vector<std::pair<int, char>> out;
        for (int k = 0; k < count; ++k) out.push_back({records.At(k)[0], static_cast<char>(records.At(k)[1])});
        // Sorting both lists by key and tag removes the order of ties, which is not under test
        // here. Equality then means that the same records came out, none lost or doubled.
        std::sort(input.begin(), input.end());
        std::sort(out.begin(), out.end());
        ASSERT_EQ(out, input) << "round " << round;
    }
}
