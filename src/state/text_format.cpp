/*
 * Turns numbers into grouped text and strips accents, working on 8-bit strings throughout; only
 * FormatNumberWide converts its result to UTF-16. FormatNumber fills a fixed pattern from the
 * right, while GroupThousands and FormatInThousands cut the plain decimal text at places chosen by
 * the value's range.
 */
#include "state/text_format.h"

#include <string_view>

#include "state/codepage.h"

namespace {
constexpr std::string_view NumberPattern = "# ### ### ##0";

std::string Digits(int64_t n) {
    // Works on the magnitude as unsigned, so the most negative value has its digits too.
    uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return std::to_string(magnitude);
}

// Positions count from 1 and both ends are included: Cut("12345", 3, 5) gives "345".
std::string Cut(const std::string &s, std::size_t from1, std::size_t to1) {
    return s.substr(from1 - 1, to1 - from1 + 1);
}
}  // namespace

std::string FormatNumber(int64_t n) {
    std::string digits = Digits(n);
    std::string out;
    // Digits fill the digit places from the right; digits beyond the last place go in front.
    int next = static_cast<int>(digits.size()) - 1;
    // For 1234567 the places take 7, 6, 5, a blank, 4, 3, 2, a blank and 1; the unused # places
    // add nothing but the last blank stays, giving " 1 234 567".
    for (int i = static_cast<int>(NumberPattern.size()) - 1; i >= 0; --i) {
        char place = NumberPattern[static_cast<std::size_t>(i)];
        if (place == ' ') {
            out.insert(out.begin(), ' ');
        } else if (next >= 0) {
            out.insert(out.begin(), digits[static_cast<std::size_t>(next--)]);
        } else if (place == '0') {
            out.insert(out.begin(), '0');
        }
    }
    // The pattern has ten digit places, so 12345678901 leaves its first 1 over, and it is put in
    // front: "12 345 678 901".
    if (next >= 0) out.insert(0, digits.substr(0, static_cast<std::size_t>(next) + 1));
    // The sign goes before the kept blanks as well, so -5 gives "-   5".
    if (n < 0) out.insert(out.begin(), '-');
    return out;
}

std::u16string FormatNumberWide(int64_t n) { return Cp1252ToUtf16(FormatNumber(n)); }

std::string GroupThousands(int64_t n) {
    std::string s = std::to_string(n);
    if (n >= 1000 && n <= 9999) return Cut(s, 1, 1) + " " + Cut(s, 2, 4);
    if (n >= 10000 && n <= 99999) return Cut(s, 1, 2) + " " + Cut(s, 3, 5);
    if (n >= 100000 && n <= 999999) return Cut(s, 1, 3) + " " + Cut(s, 4, 6);
    if (n >= 1000000 && n <= 9999999) return Cut(s, 1, 1) + " " + Cut(s, 2, 4) + " " + Cut(s, 5, 7);
    if (n >= 10000000 && n <= 99999999) return Cut(s, 1, 2) + " " + Cut(s, 3, 5) + " " + Cut(s, 6, 8);
    // Negative numbers: the sign counts as a character of the string that is cut.
    if (n >= -9999 && n <= -1000) return Cut(s, 1, 2) + " " + Cut(s, 3, 5);
    // With the sign as character 1, -12345 is cut into "-12" and "345".
    if (n >= -99999 && n <= -10000) return Cut(s, 1, 3) + " " + Cut(s, 4, 6);
    if (n >= -999999 && n <= -100000) return Cut(s, 1, 4) + " " + Cut(s, 5, 7);
    if (n >= -9999999 && n <= -1000000) return Cut(s, 1, 2) + " " + Cut(s, 3, 5) + " " + Cut(s, 6, 8);
    // Reached by values of up to three digits and by those beyond the ranges above, such as
    // 100000000, which stays ungrouped.
    return s;
}

std::string FormatInThousands(int64_t n) {
    std::string s = std::to_string(n);
    if (n >= 10000 && n <= 99999) return Cut(s, 1, 2) + " k";
    if (n >= 100000 && n <= 999999) return Cut(s, 1, 3) + " k";
    // 1999999 gives "1 999 k": the last three digits are left out of the cuts.
    if (n >= 1000000 && n <= 9999999) return Cut(s, 1, 1) + " " + Cut(s, 2, 4) + " k";
    if (n >= 10000000 && n <= 99999999) return Cut(s, 1, 2) + " " + Cut(s, 3, 5) + " k";
    if (n >= 100000000 && n <= 999999999) return Cut(s, 1, 3) + " " + Cut(s, 4, 6) + " k";
    return s;
}

std::string FoldAccents(const std::string &cp1252) {
    // Windows-1252 bytes of "àáâãéèêóòôõúùûüíìîçñäëïö" and their replacements; "ö" maps to itself.
    static const std::string accented =
        "\xE0\xE1\xE2\xE3\xE9\xE8\xEA\xF3\xF2\xF4\xF5\xFA\xF9\xFB\xFC\xED\xEC\xEE\xE7\xF1\xE4\xEB\xEF\xF6";
    // Paired with the string above by position, so both must keep the same length and order. Bytes
    // not listed there, accented capitals among them, pass unchanged.
    static const std::string plain = "aaaaeeeoooouuuuiiicnaei\xF6";
    std::string out = cp1252;
    for (char &c : out) {
        std::size_t at = accented.find(c);
        if (at != std::string::npos) c = plain[at];
    }
    return out;
}

int32_t ReturnZero() { return 0; }
