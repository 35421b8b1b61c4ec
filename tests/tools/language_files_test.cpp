/*
 * Checks the compiled text files of each language and the compiler functions that make them.
 * ParseLqt, a reader written for these tests, turns a compiled file into a vector indexed by text
 * number, and the LanguageFiles tests compare that vector with the source lines, with the numbers
 * the code asks for and with the 8-bit code page. The LanguageSources and LanguageCompiler tests
 * need no compiled file: they look at the raw source lines or pass small strings to the compiler.
 * Text n stands on source line n + 1, and the country names come after the last source text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "country_table.h"
#include "language_source.h"
#include "lqt_format.h"
#include "state/codepage.h"

namespace {
namespace fs = std::filesystem;

// The id is also the file name, as in 97.txt for the source and 97.lqt for the compiled file. The
// own name is UTF-8 and must equal text 0 of that language.
struct Language {
    int id;
    const char *ownName;
};
const Language Languages[] = {{97, "English"}, {154, "Portugu\xC3\xAAs"}};
constexpr std::size_t SourceTextCount = 786;  // texts 0..785; the country names follow
const std::u16string GapFiller = u"-";        // the text of numbers the game never asks for

// Binary mode keeps carriage returns, which the source test looks for. A file that can't be opened
// reads as an empty string, which ParseLqt then refuses as cut short at byte 0.
std::string ReadFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

fs::path SourcePath(int id) {
    return fs::path(QUORVANEL_SOURCE_DIR) / "data" / "languages" / (std::to_string(id) + ".txt");
}

// Our own reading of the file format, strict where the game's reader trusts the file: every
// length must fit and nothing may follow the last entry.
std::vector<std::u16string> ParseLqt(const std::string &bytes) {
    std::size_t at = 0;
    // Reads four bytes, lowest first, and moves on: 12 03 00 00 in hex gives 0x312, which is 786.
    // The cast to unsigned char keeps bytes from 0x80 up from spreading their sign into the higher
    // bits.
    auto int32 = [&]() {
        if (at + 4 > bytes.size()) throw std::runtime_error("cut short at byte " + std::to_string(at));
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= std::uint32_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
        at += 4;
        return static_cast<std::int32_t>(v);
    };
    std::int32_t count = int32();
    std::vector<std::u16string> texts;
    for (std::int32_t n = 0; n < count; ++n) {
        // Each stored id must equal its position, so that texts[n] is the text with number n.
        if (int32() != n) throw std::runtime_error("entry " + std::to_string(n) + " has another id");
        std::int32_t length = int32();
        // The length counts UTF-16 units, two bytes each. The negative test comes first because
        // the cast to size_t would turn a negative length into a huge one.
        if (length < 0 || at + 2 * std::size_t(length) > bytes.size())
            throw std::runtime_error("entry " + std::to_string(n) + " runs past the end");
        std::u16string text;
        for (std::int32_t k = 0; k < length; ++k, at += 2)
            text += char16_t(static_cast<unsigned char>(bytes[at]) |
                             static_cast<unsigned char>(bytes[at + 1]) << 8);
        texts.push_back(text);
    }
    if (at != bytes.size()) throw std::runtime_error("bytes after the last entry");
    return texts;
}

std::vector<std::u16string> CompiledTexts(int id) {
    return ParseLqt(ReadFile(fs::path(QUORVANEL_GAME_DIR) / "languages" / (std::to_string(id) + ".lqt")));
}

// The lines are kept raw, with escapes undecoded. getline drops the line feed but keeps a carriage
// return, and a final line feed adds no empty line.
std::vector<std::string> SourceLines(int id) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(SourcePath(id)));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every number the game may ask for: the committed list of referenced texts, and every literal
// GetLanguageText(n) in the code, so the check stays true as screens are added.
std::set<int> RequiredNumbers() {
    std::set<int> numbers;
    std::istringstream list(ReadFile(fs::path(QUORVANEL_SOURCE_DIR) / "data" / "languages" / "required-texts.txt"));
    // Reading stops at the first item that isn't a number, so the list must hold nothing but
    // numbers.
    for (int n; list >> n;) numbers.insert(n);
    // Only a decimal literal matches. A number passed through a variable or an expression is not
    // found here and has to stand in the list.
    const std::regex call(R"(GetLanguageText\s*\(\s*([0-9]+)\s*\))");
    for (const auto &entry : fs::recursive_directory_iterator(fs::path(QUORVANEL_SOURCE_DIR) / "src")) {
        auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        // The regex iterators point into this string, so it must outlive the loop over them.
        std::string code = ReadFile(entry.path());
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            numbers.insert(std::stoi((*it)[1]));
    }
    return numbers;
}
}  // namespace

// A broken file makes ParseLqt throw, which is reported here as a failed parse. The emptiness
// check has to stop the test before texts[0] is read.
TEST(LanguageFiles, ParseAsTheFormatSaysWithOneEntryPerTextAndCountry) {
    for (const auto &language : Languages) {
        SCOPED_TRACE(language.id);
        std::vector<std::u16string> texts;
        ASSERT_NO_THROW(texts = CompiledTexts(language.id));
        EXPECT_EQ(texts.size(), SourceTextCount + CountryCount);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(Utf16ToUtf8(texts[0]), language.ownName);
    }
}

TEST(LanguageFiles, HoldEveryTextTheGameAsksFor) {
    std::set<int> required = RequiredNumbers();
    ASSERT_GT(required.size(), 900u);  // the list was read
    for (const auto &language : Languages) {
        auto texts = CompiledTexts(language.id);
        for (int n : required) {
            // This one is an ASSERT because the next lines index with n; an empty text or the gap
            // filler is only reported, and the loop goes on.
            ASSERT_LT(std::size_t(n), texts.size()) << "language " << language.id << " text " << n;
            EXPECT_FALSE(texts[n].empty()) << "language " << language.id << " text " << n;
            EXPECT_NE(texts[n], GapFiller) << "language " << language.id << " text " << n;
        }
    }
}

// Only the source texts are compared, since the country names have no line in the source file.
// Escapes are decoded in UTF-8, before the conversion to UTF-16. A source edited after the last
// build fails here.
TEST(LanguageFiles, MatchTheirSourcesWithEscapesResolved) {
    for (const auto &language : Languages) {
        auto texts = CompiledTexts(language.id);
        auto lines = SourceLines(language.id);
        ASSERT_EQ(lines.size(), SourceTextCount) << language.id;
        ASSERT_GE(texts.size(), SourceTextCount);
        for (std::size_t n = 0; n < SourceTextCount; ++n)
            EXPECT_EQ(texts[n], Utf8ToUtf16(DecodeEscapes(lines[n])))
                << "language " << language.id << " text " << n << " (rebuild?)";
    }
}

// Some screens carry texts through 8-bit names, so every text must have a Windows-1252 form.
TEST(LanguageFiles, EveryTextSurvivesTheEightBitCodePage) {
    // The round trip covers the country names too, as it runs over the whole compiled file.
    for (const auto &language : Languages) {
        auto texts = CompiledTexts(language.id);
        for (std::size_t n = 0; n < texts.size(); ++n)
            EXPECT_EQ(Cp1252ToUtf16(Utf16ToCp1252(texts[n])), texts[n])
                << "language " << language.id << " text " << n;
    }
}

TEST(LanguageSources, HoldOneVisibleTextOnEachLine) {
    for (const auto &language : Languages) {
        auto lines = SourceLines(language.id);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string &line = lines[i];
            SCOPED_TRACE("language " + std::to_string(language.id) + " line " + std::to_string(i + 1));
            EXPECT_FALSE(line.empty());
            EXPECT_EQ(line.find('\t'), std::string::npos) << "raw tab";
            EXPECT_EQ(line.find('\r'), std::string::npos) << "carriage return";
            // A blank at either end is invisible and editors strip it: such a blank is written \s.
            if (!line.empty()) {
                // The guard is needed because the empty-line check above doesn't stop the test,
                // and front() and back() are undefined on an empty string.
                EXPECT_TRUE(line.front() != ' ' && line.back() != ' ') << "edge blank";
            }
        }
    }
}

// The C++ literals double each backslash, so "two\\nlines" is a line holding a backslash and an n.
// A tab escape, a lone backslash at the end and a hex escape are all refused.
TEST(LanguageCompiler, ResolvesEscapesAndRefusesUnknownOnes) {
    struct Case { const char *line, *decoded; } cases[] = {
        {"plain", "plain"}, {"two\\nlines", "two\nlines"}, {"Player\\s", "Player "},
        {"back\\\\slash", "back\\slash"}, {"\\s\\n\\\\", " \n\\"}};
    for (auto c : cases) EXPECT_EQ(DecodeEscapes(c.line), c.decoded) << c.line;
    for (const char *bad : {"tab\\t", "ends in \\", "\\x41"})
        EXPECT_THROW(DecodeEscapes(bad), std::runtime_error) << bad;
}

// Both line endings are accepted, and the final one starts no third text. The bad second lines
// hold an unknown escape and a UTF-8 lead byte without its follower; the message must count lines
// from 1 and texts from 0.
TEST(LanguageCompiler, NamesTheLineOfABrokenSourceText) {
    EXPECT_EQ(ParseLanguageSource("Zero\r\nOne\n").size(), 2u);
    for (const char *source : {"fine\nbad \\q\n", "fine\nbad \xC3\n"}) {
        try {
            ParseLanguageSource(source);
            ADD_FAILURE() << "accepted " << source;
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("line 2 (text 1)"), std::string::npos) << e.what();
        }
    }
}

TEST(LanguageCompiler, ReadsTheCountryTableByColumnNameAndRefusesGaps) {
    // Builds a full table with at most one flaw. skip leaves a row out, repeat writes that row's
    // id as 0, so that 0 comes twice and the id itself is missing, and name goes to country 5
    // alone. An argument of -1 matches no id and turns the flaw off.
    auto table = [](int skip, int repeat, const char *name) {
        std::string t = "zone\tid\tenglish\tportuguese\n";
        for (int id = 0; id < CountryCount; ++id) {
            if (id == skip) continue;
            int written = id == repeat ? 0 : id;
            t += "0\t" + std::to_string(written) + "\t" + (id == 5 ? name : "Land") + "\tPa\xC3\xADs\n";
        }
        return t;
    };
    auto names = ReadCountryNames(table(-1, -1, "Fifth"), "english");
    ASSERT_EQ(names.size(), std::size_t(CountryCount));
    EXPECT_EQ(names[5], "Fifth");
    EXPECT_EQ(ReadCountryNames(table(-1, -1, "Fifth"), "portuguese")[0], "Pa\xC3\xADs");
    EXPECT_THROW(ReadCountryNames(table(201, -1, "Fifth"), "english"), std::runtime_error);  // missing id
    EXPECT_THROW(ReadCountryNames(table(-1, 7, "Fifth"), "english"), std::runtime_error);    // id twice
    EXPECT_THROW(ReadCountryNames(table(-1, -1, ""), "english"), std::runtime_error);        // no name
    EXPECT_THROW(ReadCountryNames(table(-1, -1, "Fifth"), "french"), std::runtime_error);    // no column
    EXPECT_THROW(ReadCountryNames("id\tenglish\n202\tNowhere\n", "english"), std::runtime_error);
}

// The three entries take 10, 8 and 12 bytes after the 4-byte count, 34 in all. The size is passed
// explicitly because a plain C string would end at the first zero byte. Reading the bytes back
// ties the tests' own parser to the encoder.
TEST(LanguageCompiler, WritesLittleEndianUtf16WithEachEntrysNumber) {
    std::string bytes = EncodeLqt({u"A", u"", u"\u00E9\u20AC"});
    const unsigned char expected[] = {3, 0, 0, 0,  0, 0, 0, 0, 1, 0, 0, 0, 'A', 0,
                                      1, 0, 0, 0,  0, 0, 0, 0,
                                      2, 0, 0, 0,  2, 0, 0, 0, 0xE9, 0, 0xAC, 0x20};
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char *>(expected), sizeof expected));
    EXPECT_EQ(ParseLqt(bytes), (std::vector<std::u16string>{u"A", u"", u"\u00E9\u20AC"}));
}
