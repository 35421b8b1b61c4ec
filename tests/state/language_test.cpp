/*
 * Tests the reading of language files and the text tables built from them. Helpers build file
 * images in memory, which are either parsed directly or written below a temporary data root and
 * loaded by path. The later tests put parsed texts into the global LanguageTexts, set LanguageId
 * where it matters and call ApplyLanguageTables, which derives the name tables that the lookups
 * read. That order is required, because the derived tables do not follow a change of the globals
 * until they are applied again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "state/language.h"
#include "state/text_lookups.h"
#include "state/file_io.h"
#include "support/temp_data_root.h"

namespace {
// Appends the four bytes in the machine's own order; the file format is little-endian, as the
// hand-split characters below show.
void AppendInt(std::string &out, int32_t v) { out.append(reinterpret_cast<const char *>(&v), 4); }

// Builds a file image: the entry count, then for each entry its id, its length and its characters.
// The length counts UTF-16 units and not bytes, so a file holding just "Play" takes 4 + 4 + 4 + 8
// = 20 bytes.
std::string LanguageFile(const std::vector<std::u16string> &texts) {
    std::string out;
    AppendInt(out, static_cast<int32_t>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        AppendInt(out, static_cast<int32_t>(i));
        AppendInt(out, static_cast<int32_t>(texts[i].size()));
        for (char16_t c : texts[i]) {
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>(c >> 8);
        }
    }
    return out;
}

// A table where text n is "t<n>", with the country names at 786.. given in the order wanted.
std::vector<std::u16string> NumberedTexts() {
    std::vector<std::u16string> texts;
    // 988 is 786 + 202, so the last text, t987, is the name of country 201.
    for (int n = 0; n < 988; ++n) {
        std::string s = "t" + std::to_string(n);
        texts.emplace_back(s.begin(), s.end());
    }
    return texts;
}
}  // namespace

TEST(LanguageFile, ParsesEntriesInOrder) {
    std::vector<TSample> texts;
    // The empty text in the middle shows that a zero length still takes up an entry and does not
    // shift the ones after it.
    ASSERT_TRUE(ParseLanguageFile(LanguageFile({u"English", u"", u"S\u00e3o"}), texts));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Text, u"English");
    EXPECT_EQ(texts[1].Text, u"");
    EXPECT_EQ(texts[2].Text, u"S\u00e3o");
    EXPECT_EQ(texts[2].Id, 2);
}

TEST(LanguageFile, CountZeroGivesAnEmptyTable) {
    // Starting from a filled table shows that a successful parse replaces the old entries, even
    // with nothing.
    std::vector<TSample> texts{{1, u"old"}};
    ASSERT_TRUE(ParseLanguageFile(LanguageFile({}), texts));
    EXPECT_TRUE(texts.empty());
}

TEST(LanguageFile, LyingCountsAndLengthsAreRefusedWithoutTouchingTheTable) {
    std::string good = LanguageFile({u"English", u"Play"});
    std::string longLength = good;
    int32_t lie = 1000;
    // The first length stands after the count and the first id, at byte 8.
    std::memcpy(longLength.data() + 4 + 4, &lie, 4);
    std::string negativeLength = good;
    int32_t negative = -2;
    std::memcpy(negativeLength.data() + 4 + 4, &negative, 4);
    std::string bigCount = good;
    // At eight bytes for an empty entry, this count needs 2^33 bytes, which wraps to 0 in 32 bits.
    // A size check in 32-bit arithmetic would let it pass.
    int32_t count = 0x40000000;
    std::memcpy(bigCount.data(), &count, 4);
    struct Case { const char *name; std::string bytes; } cases[] = {
        {"length beyond the file", longLength}, {"negative length", negativeLength},
        {"count beyond the file", bigCount},     {"cut short", good.substr(0, good.size() - 1)},
        {"no count", "ab"},                      {"trailing bytes", good + "zz"},
    };
    for (auto &c : cases) {
        // Each case starts with a filled table, so a parser that cleared or partly filled it
        // before finding the damage would fail.
        std::vector<TSample> texts{{7, u"kept"}};
        EXPECT_FALSE(ParseLanguageFile(c.bytes, texts)) << c.name;
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text, u"kept");
    }
}

TEST(LanguageFile, MissingOrDamagedFileLeavesTheLoadedTable) {
    TempDataRoot root;
    std::filesystem::create_directories(root.Path() / "languages");
    WriteFileReplacing(LanguageFilePath(97), LanguageFile({u"English", u"New game"}));
    WriteFileReplacing(LanguageFilePath(154), "broken");
    // The good file has to load first: the two failing loads that follow must leave its texts in
    // place. Id 154 is a damaged file and id 3 has no file at all.
    ASSERT_TRUE(LoadLanguageFile(LanguageFilePath(97)));
    EXPECT_FALSE(LoadLanguageFile(LanguageFilePath(154)));
    EXPECT_FALSE(LoadLanguageFile(LanguageFilePath(3)));
    EXPECT_EQ(GetLanguageText(1), u"New game");
    EXPECT_EQ(GetLanguageText(2), u"");   // beyond the table
    EXPECT_EQ(GetLanguageText(-1), u"");
    // A language's name is the first text of its file, and it is read by path without changing the
    // loaded table.
    EXPECT_EQ(ReadLanguageName(LanguageFilePath(97)), u"English");
    EXPECT_EQ(ReadLanguageName(LanguageFilePath(154)), u"");
    EXPECT_EQ(ReadLanguageName(LanguageFilePath(3)), u"");
}

TEST(LanguageTables, AppliedTablesFollowTheTextNumbers) {
    std::vector<TSample> texts;
    auto numbered = NumberedTexts();
    ASSERT_TRUE(ParseLanguageFile(LanguageFile(numbered), texts));
    // Because text n reads "t<n>", each expectation below names the text number that a table slot
    // takes. Anything around the number, such as the colon in ":t575", is added when the tables
    // are applied. Slots without a text stay empty, and CountryNames[202] is the first one past
    // the 202 countries.
    LanguageTexts = texts;
    LanguageId = 57;
    ApplyLanguageTables();
    EXPECT_TRUE(WideScriptLanguage);
    EXPECT_EQ(PositionLetters[2], u"t144");
    EXPECT_EQ(PositionNames[4], u"t151");
    EXPECT_EQ(PositionCodeNames[9], u"t147");
    EXPECT_EQ(PositionCodeNames[17], u"t149");
    EXPECT_EQ(TraitLongNames[13], u"t182");
    EXPECT_EQ(TraitShortNames[0], u"t157");
    EXPECT_EQ(TacticOptionNames[5], u"");
    EXPECT_EQ(TacticOptionNames[6], u"t293");
    EXPECT_EQ(MailSubjects[3], u":t575");
    EXPECT_EQ(MailSubjects[19], u" :t590");
    EXPECT_EQ(MailBodies[45], u"t623");
    EXPECT_EQ(MailBodies[50], u"");
    EXPECT_EQ(MailBodies[74], u"t633");
    EXPECT_EQ(CountryNames[201], u"t987");
    EXPECT_EQ(CountryNames[202], u"");
    // Switching from 57 to 97 with the same texts shows that the wide-script flag depends on the
    // id, and that applying again clears it.
    LanguageId = 97;
    ApplyLanguageTables();
    EXPECT_FALSE(WideScriptLanguage);
}

TEST(LanguageTables, CountriesAreSortedByTheirFoldedLowerCaseNames) {
    auto texts = NumberedTexts();
    for (int k = 0; k < 202; ++k) texts[786 + k] = u"zz";  // everything else sorts last
    // By raw character codes, á and É come after z, so these two countries would sort behind all
    // the "zz" ones. Folded, the order is africa, alemanha, brasil, etats, which gives countries
    // 3, 7, 9, 5.
    texts[786 + 5] = u"\u00c9tats";     // É: lower-cased to é, folded to e
    texts[786 + 9] = u"Brasil";
    texts[786 + 3] = u"\u00e1frica";    // á folds to a
    texts[786 + 7] = u"Alemanha";
    std::vector<TSample> parsed;
    ASSERT_TRUE(ParseLanguageFile(LanguageFile(texts), parsed));
    LanguageTexts = parsed;
    ApplyLanguageTables();
    EXPECT_EQ(SortedCountries[0].Country, 3);
    EXPECT_EQ(SortedCountries[1].Country, 7);
    EXPECT_EQ(SortedCountries[2].Country, 9);
    EXPECT_EQ(SortedCountries[3].Country, 5);
    // Folding serves the comparison alone; the stored name keeps its accent and case.
    EXPECT_EQ(SortedCountries[0].Name, u"\u00e1frica");
    // Country -1 marks the end of the list, right after the 202 sorted entries.
    EXPECT_EQ(SortedCountries[202].Country, -1);
}

TEST(LanguageTables, LeagueAndCupNames) {
    std::vector<TSample> parsed;
    ASSERT_TRUE(ParseLanguageFile(LanguageFile(NumberedTexts()), parsed));
    LanguageTexts = parsed;
    LanguageId = 97;
    ApplyLanguageTables();
    EXPECT_EQ(GetLeagueName(3), u"t225");
    EXPECT_EQ(GetCupName(3), u"t226");
    EXPECT_EQ(GetLeagueName(31), u"t277");
    EXPECT_EQ(GetCupName(31), u"t278");
    EXPECT_EQ(GetLeagueName(29), u"t243");
    // A country without texts of its own gets a general text followed by its name: text 279 for
    // leagues or 280 for cups, then text 786 + country. Country 201 gives "t280 t987", and 202 is
    // out of range and gives an empty string.
    EXPECT_EQ(GetLeagueName(0), u"t279 t786");
    EXPECT_EQ(GetCupName(201), u"t280 t987");
    EXPECT_EQ(GetLeagueName(202), u"");
    EXPECT_EQ(GetCupName(202), u"");
    EXPECT_EQ(GetHalfText(1), u"t504");
    EXPECT_EQ(GetHalfText(2), u"t505");
    EXPECT_EQ(GetLegText(1), u"t218");
    EXPECT_EQ(GetLegText(0), u"t219");
}
