/*
 * Loads a language file of UTF-16 texts and fills the global name and mail tables from it.
 * ParseLanguageFile hands over its texts only when the whole file is valid, and GetLanguageText
 * then picks them by their place in the file. The tables hold copies, so after a load they keep
 * the old language until ApplyLanguageTables runs, which also needs LanguageId set beforehand.
 */
#include "state/language.h"

#include <algorithm>
#include <cstring>

#include "state/codepage.h"
#include "state/file_io.h"
#include "state/paths.h"
#include "state/record_sort.h"
#include "state/text_format.h"

std::vector<TSample> LanguageTexts;
int32_t LanguageId = 0;
bool WideScriptLanguage = false;
std::array<std::u16string, 5> PositionLetters;
std::array<std::u16string, 5> PositionNames;
std::array<std::u16string, 26> PositionCodeNames;
std::array<std::u16string, 14> TraitLongNames;
std::array<std::u16string, 14> TraitShortNames;
std::array<std::u16string, 9> TacticOptionNames;
std::array<std::u16string, 203> CountryNames;
std::array<SortedCountry, 203> SortedCountries;
std::array<std::u16string, 20> MailSubjects;
std::array<std::u16string, 75> MailBodies;

namespace {
// Reads from the front of a string that it only refers to, so the string must outlive it. Each
// read checks the length before it moves at_, which therefore never passes the end, and the
// subtractions cannot wrap.
class ByteReader {
public:
    explicit ByteReader(const std::string &bytes) : bytes_(bytes) {}
    bool ReadInt32(int32_t &value) {
        if (bytes_.size() - at_ < 4) return false;
        uint32_t raw = 0;
        // Little-endian, highest byte first into the sum: bytes 2A 01 00 00 give 0x12A, which is
        // 298.
        for (int i = 3; i >= 0; --i) raw = (raw << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
        value = static_cast<int32_t>(raw);
        at_ += 4;
        return true;
    }
    bool ReadUtf16(std::size_t units, std::u16string &text) {
        // Halving the remaining bytes, instead of doubling units, cannot overflow, and a false
        // length is refused before the resize.
        if ((bytes_.size() - at_) / 2 < units) return false;
        text.resize(units);
        for (std::size_t i = 0; i < units; ++i) {
            auto lo = static_cast<unsigned char>(bytes_[at_ + 2 * i]);
            auto hi = static_cast<unsigned char>(bytes_[at_ + 2 * i + 1]);
            text[i] = static_cast<char16_t>(lo | (hi << 8));
        }
        at_ += 2 * units;
        return true;
    }
    std::size_t Remaining() const { return bytes_.size() - at_; }

private:
    const std::string &bytes_;
    std::size_t at_ = 0;
};

std::u16string Blank() { return u" "; }

void FillPositionTables() {
    static const int letters[5] = {142, 146, 144, 148, 150};
    static const int names[5] = {143, 147, 145, 149, 151};
    for (int g = 0; g < 5; ++g) {
        PositionLetters[g] = GetLanguageText(letters[g]);
        PositionNames[g] = GetLanguageText(names[g]);
    }
    PositionCodeNames[0].clear();
    for (int code = 1; code <= 25; ++code) {
        // Codes 2 and 9 are tested before the ranges, which would otherwise give them texts 145
        // and 149. Codes 3..8 get 145, 10..17 get 149 and 18..25 get 151.
        int text = code == 1 ? 143 : (code == 2 || code == 9) ? 147 : code <= 8 ? 145 : code <= 17 ? 149 : 151;
        PositionCodeNames[code] = GetLanguageText(text);
    }
}

void FillTraitAndTacticTables() {
    for (int c = 0; c < 14; ++c) {
        // Long and short names alternate in the file: trait 0 has texts 156 and 157, trait 13 has
        // 182 and 183.
        TraitLongNames[c] = GetLanguageText(156 + 2 * c);
        TraitShortNames[c] = GetLanguageText(157 + 2 * c);
    }
    // The texts do not follow the option order, and option 5 has none, so its -1 becomes an empty
    // name.
    static const int tactics[9] = {290, 291, 292, 296, 297, -1, 293, 294, 295};
    for (int i = 0; i < 9; ++i) TacticOptionNames[i] = tactics[i] < 0 ? u"" : GetLanguageText(tactics[i]);
}

// Subjects 5 and 7 share text 577, so the numbers cannot be computed from the index. The added
// blanks and colons become part of the stored subject.
void FillMailSubjects() {
    auto t = GetLanguageText;
    MailSubjects[0].clear();
    MailSubjects[1] = t(573) + Blank();
    MailSubjects[2] = Blank() + t(574);
    MailSubjects[3] = u":" + t(575);
    MailSubjects[4] = Blank() + t(576);
    MailSubjects[5] = t(577);
    MailSubjects[6] = t(578);
    MailSubjects[7] = t(577);
    MailSubjects[8] = Blank() + t(579) + Blank();
    MailSubjects[9] = t(580) + Blank();
    MailSubjects[10] = t(581);
    MailSubjects[11] = t(582);
    MailSubjects[12] = t(583);
    MailSubjects[13] = t(584) + Blank();
    MailSubjects[14] = t(585) + Blank();
    MailSubjects[15] = Blank() + t(586) + Blank();
    MailSubjects[16] = t(587);
    MailSubjects[17] = t(588) + u": ";
    MailSubjects[18] = t(589) + u": ";
    MailSubjects[19] = u" :" + t(590);
}

// Saved mails refer to a template by its index in MailBodies, so an entry must keep its place.
// Several templates share a text, as 10 and 11 do with 599, so a text does not identify its
// template.
void FillMailBodies() {
    // Template number -> text number; 0 leaves the template empty.
    static const int bodyTexts[75] = {
        0,   624, 591, 592, 593, 594, 595, 596, 597, 598,  // 0..9
        599, 599, 600, 601, 602, 600, 601, 602, 636, 637,  // 10..19
        636, 637, 634, 634, 635, 603, 604, 605, 606, 607,  // 20..29
        608, 609, 610, 611, 612, 613, 614, 615, 616, 617,  // 30..39
        618, 619, 620, 621, 622, 623, 625, 626, 627, 0,    // 40..49
        0,   638, 638, 639, 639, 640, 640, 641, 641, 642,  // 50..59
        642, 642, 643, 643, 0,   0,   0,   628, 628, 629,  // 60..69
        630, 631, 632, 624, 633};                          // 70..74
    for (int b = 0; b < 75; ++b) MailBodies[b] = bodyTexts[b] == 0 ? u"" : GetLanguageText(bodyTexts[b]);
}

std::string LowerCaseCp1252(std::string text) {
    for (char &c : text) {
        auto b = static_cast<unsigned char>(c);
        // 0xD7 is the multiplication sign amid the accented capitals and has no small form. The
        // letters below 0xC0 lie at other distances from their small forms, hence the branches
        // that follow.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 0x20);
        else if (b == 0x8A || b == 0x8C || b == 0x8E) c = static_cast<char>(b + 0x10);  // Š Œ Ž
        else if (b == 0x9F) c = static_cast<char>(0xFF);                               // Ÿ
    }
    return text;
}

// One row of the country sort: the folded 8-bit key and the country id.
struct CountrySortRow {
    char Key[64];
    int32_t Country;
};

// Needs CountryNames filled first. The folded key serves only for comparing; the sorted table gets
// the name as written, together with its country id.
void SortCountryNames() {
    std::vector<CountrySortRow> rows(202);
    for (int k = 0; k < 202; ++k) {
        std::string key = FoldAccents(LowerCaseCp1252(Utf16ToCp1252(CountryNames[k])));
        std::memset(rows[k].Key, 0, sizeof rows[k].Key);
        // At most 63 bytes are copied into the zeroed key, so strcmp always finds an end. Names
        // that differ only beyond that compare as equal.
        std::memcpy(rows[k].Key, key.data(), std::min(key.size(), sizeof rows[k].Key - 1));
        rows[k].Country = k;
    }
    SortRecords(rows, [](const CountrySortRow &a, const CountrySortRow &b) {
        int order = std::strcmp(a.Key, b.Key);  // byte order: strcmp compares as unsigned char
        return order == 0 ? 0 : order < 0 ? -1 : 1;
    });
    for (int i = 0; i < 202; ++i) SortedCountries[i] = {CountryNames[rows[i].Country], rows[i].Country};
    // The last element takes no part in the sort and is reset to an empty entry.
    SortedCountries[202] = {};
}

void FillCountryNames() {
    for (int k = 0; k < 202; ++k) CountryNames[k] = GetLanguageText(CountryNameTextBase + k);
    CountryNames[NoCountry].clear();
}
}  // namespace

bool ParseLanguageFile(const std::string &bytes, std::vector<TSample> &texts) {
    ByteReader reader(bytes);
    int32_t count = 0;
    // Each entry takes at least 8 bytes, so a count the file cannot hold is refused before any
    // allocation.
    if (!reader.ReadInt32(count) || count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / 8)
        return false;
    // Parsing into a local vector leaves the caller's texts as they were when a later entry fails.
    std::vector<TSample> parsed(static_cast<std::size_t>(count));
    for (TSample &sample : parsed) {
        int32_t length = 0;
        if (!reader.ReadInt32(sample.Id) || !reader.ReadInt32(length) || length < 0 ||
            !reader.ReadUtf16(static_cast<std::size_t>(length), sample.Text))
            return false;
    }
    // Bytes left over mean that the count does not match the data. One entry with an empty text
    // makes a 12-byte file; a 13th byte has it refused.
    if (reader.Remaining() != 0) return false;
    texts = std::move(parsed);
    return true;
}

bool LoadLanguageFile(const std::filesystem::path &path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes && ParseLanguageFile(*bytes, LanguageTexts);
}

// Parses into a vector of its own, so LanguageTexts is not disturbed. The first text of a file is
// the language's name; a file that cannot be read gives an empty one.
std::u16string ReadLanguageName(const std::filesystem::path &path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    std::vector<TSample> texts;
    if (!bytes || !ParseLanguageFile(*bytes, texts) || texts.empty()) return u"";
    return texts[0].Text;
}

std::filesystem::path LanguageFilePath(int32_t languageId) {
    return DataPath("languages/" + std::to_string(languageId) + ".lqt");
}

// n is the place in the file, not TSample.Id. A number out of range gives an empty text, so a
// short file leaves table entries empty.
std::u16string GetLanguageText(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= LanguageTexts.size()) return u"";
    return LanguageTexts[static_cast<std::size_t>(n)].Text;
}

// The country names must be filled before they are sorted; the other tables do not depend on each
// other.
void ApplyLanguageTables() {
    WideScriptLanguage = LanguageId == 57 || LanguageId == 31;
    FillTraitAndTacticTables();
    FillPositionTables();
    FillMailSubjects();
    FillMailBodies();
    FillCountryNames();
    SortCountryNames();
}
