/*
 * Checks a typed name in steps and converts it to Windows-1252 only when nothing refuses it.
 */
#include "editor/typed_names.h"

#include "state/codepage.h"

TypedName CheckTypedName(std::u16string_view typed, int32_t capacity) {
    // Comes before the length check, so a long row of blanks is Empty and not TooLong.
    if (typed.find_first_not_of(u' ') == std::u16string_view::npos) return {TypedNameCheck::Empty, {}};
    if (typed.size() > static_cast<std::size_t>(capacity)) return {TypedNameCheck::TooLong, {}};
    for (char16_t c : typed)
        if (c < u' ' || c == 0x7F) return {TypedNameCheck::BadCharacter, {}};
    std::string bytes = Utf16ToCp1252(typed);
    // Only what the 8-bit field holds comes back unchanged.
    if (Cp1252ToUtf16(bytes) != typed) return {TypedNameCheck::BadCharacter, {}};
    return {TypedNameCheck::Accepted, std::move(bytes)};
}
