/*
 * Builds the markup and texts shown under a shirt from the player's record, the language table and
 * the position-code names. The two label functions shorten the name, escape it and hand it to
 * Label with a second line; a starter's is also checked by IsOutOfPosition, which decides the
 * colour and the hint. The number and energy functions return plain text. A player without a
 * record yields empty results throughout, so callers may pass an empty slot.
 */
#include "match/shirt_labels.h"

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "state/codepage.h"
#include "state/language.h"

namespace {
constexpr int OutOfPositionText = 300;
constexpr int EnergyWord = 132;
constexpr int StrengthWord = 49;
constexpr int SideWord = 130;
constexpr int LeftWord = 155;
constexpr int RightWord = 153;
constexpr int32_t WingBackLeft = 10;
constexpr int32_t WingBackRight = 17;

// Works in one pass over the source characters, so the ampersand of an entity just written is not
// escaped again.
std::u16string Escaped(const std::u16string &text) {
    std::u16string out;
    for (char16_t c : text) {
        if (c == u'<') out += u"&lt;";
        else if (c == u'>') out += u"&gt;";
        else if (c == u'&') out += u"&amp;";
        else out += c;
    }
    return out;
}

// Digits and the minus sign are ASCII, so widening char by char is enough.
std::u16string Number(int64_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// A group outside 0..4 gives an empty text instead of reading past the table.
std::u16string GroupEntry(const std::array<std::u16string, 5> &table, int32_t group) {
    return group >= 0 && group < 5 ? table[static_cast<std::size_t>(group)] : std::u16string();
}

// An empty text stays empty, since substr accepts a start equal to the length.
std::u16string FirstLetter(const std::u16string &text) { return text.substr(0, 1); }

std::u16string CodeName(int32_t code) {
    return IsPositionCode(code) ? PositionCodeNames[static_cast<std::size_t>(code)] : std::u16string();
}

std::u16string TraitPair(const TPlayer &p) {
    auto trait = [](int32_t c) {
        return c >= 0 && c < 14 ? TraitShortNames[static_cast<std::size_t>(c)] : std::u16string();
    };
    return trait(p.Characteristic1) + u"/" + trait(p.Characteristic2);
}

// The name goes in as markup and must be escaped by the caller. The colour tag opens before the
// name and closes after the second line, so it covers both.
std::u16string Label(const std::u16string &name, const std::u16string &second, bool coloured) {
    const std::u16string open = coloured ? u"<FONT color=\"#DFDF00\">" : u"";
    const std::u16string close = coloured ? u"</font>" : u"";
    return u"<P align=\"center\"><shad><B>" + open + name + u"</shad></B><BR><shad>" + second + u"</shad>" + close +
           u"</P>";
}
}  // namespace

std::u16string ShortPlayerName(const std::u16string &name, const TextWidth &width) {
    if (width(name) <= ShortNameWidth) return name;
    const std::size_t blank = name.find(u' ');
    // A name with no blank, or with its first blank at the very end, has no second word to take an
    // initial from and stays whole even when too wide. The shortened form is not measured again.
    if (blank == std::u16string::npos || blank + 1 >= name.size()) return name;
    return name.substr(0, blank) + u" " + name.substr(blank + 1, 1) + u".";
}

bool IsOutOfPosition(int32_t group, int32_t code) {
    if (!IsPositionCode(code)) return false;
    // This exception must precede the group comparison, which would otherwise judge a midfielder
    // on 10 or 17 by the group RequiredGroup gives for that square.
    if (group == GroupMidfielder && (code == WingBackLeft || code == WingBackRight)) return false;
    return group != RequiredGroup(code);
}

std::u16string MarkupName(int32_t player) {
    const TPlayer *p = PlayerRecord(player);
    return p ? Escaped(Cp1252ToUtf16(p->Name.view())) : std::u16string();
}

ShirtNameLabel StarterNameLabel(int32_t player, int32_t code, const TextWidth &width, ShirtScreen screen) {
    const TPlayer *p = PlayerRecord(player);
    if (!p) return {};
    // Shortening comes before escaping: the width is measured on the visible characters, and the
    // cut cannot fall inside an entity.
    const std::u16string name = Escaped(ShortPlayerName(Cp1252ToUtf16(p->Name.view()), width));
    const bool out = IsOutOfPosition(p->Position, code);
    ShirtNameLabel label{Label(name, CodeName(code), out), {}};
    if (out) {
        const std::u16string group = screen == ShirtScreen::InMatch ? FirstLetter(GroupEntry(PositionLetters, p->Position))
                                                                    : GroupEntry(PositionNames, p->Position);
        // The hint reads as group, language text 300 and square name, separated by blanks.
        label.Hint = group + u" " + GetLanguageText(OutOfPositionText) + u" " + CodeName(code);
    }
    return label;
}

ShirtNameLabel SubstituteNameLabel(int32_t player, const TextWidth &width, ShirtScreen screen) {
    const TPlayer *p = PlayerRecord(player);
    if (!p) return {};
    const std::u16string name = Escaped(ShortPlayerName(Cp1252ToUtf16(p->Name.view()), width));
    const std::u16string second = screen == ShirtScreen::InMatch ? FirstLetter(GroupEntry(PositionLetters, p->Position))
                                                                 : GroupEntry(PositionNames, p->Position);
    return {Label(name, second, false), {}};
}

std::u16string ShirtNumberText(int32_t player) {
    const TPlayer *p = PlayerRecord(player);
    // Numbers below 1 count as no number and give an empty text.
    return p && p->ShirtNumber >= 1 ? Number(p->ShirtNumber) : std::u16string();
}

std::u16string EnergyText(int32_t player) {
    const TPlayer *p = PlayerRecord(player);
    return p ? Number(p->Energy) + u"%" : std::u16string();
}

std::u16string EnergyHint(int32_t player) {
    const TPlayer *p = PlayerRecord(player);
    return p ? GetLanguageText(EnergyWord) + u":" + Number(p->Energy) + u"%" : std::u16string();
}

std::u16string InMatchEnergyHint(int32_t player, bool substitute) {
    const TPlayer *p = PlayerRecord(player);
    if (!p) return {};
    std::u16string hint = EnergyHint(player) + u" " + GetLanguageText(StrengthWord) + u":" + Number(p->Strength) +
                          u" " + TraitPair(*p);
    // Side 1 reads as left and every other value as right.
    if (substitute)
        hint += u" " + GetLanguageText(SideWord) + u":" + GetLanguageText(p->Side == 1 ? LeftWord : RightWord);
    return hint;
}
