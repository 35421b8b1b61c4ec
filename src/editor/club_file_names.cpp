/*
 * Decides which typed or picked names may become club files and crest entries. Names are judged in
 * UTF-8, as the disk uses them, but measured and stored in Windows-1252, so the checks convert
 * between the two. CheckTypedClubFileName looks only at the text; whether the name is already
 * taken is a separate question for FolderHoldsName, asked with the extension added.
 */
#include "editor/club_file_names.h"

#include <array>
#include <system_error>

#include "state/ascii_case.h"
#include "state/codepage.h"
#include "state/paths.h"

namespace {
constexpr std::string_view ClubExtension = ".tmz";

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           EqualsIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

// The other desktop opens these as devices whatever extension follows, so a club file so named
// could never be copied there.
bool IsReservedDeviceName(std::string_view name) {
    // Only the part before the first dot counts, without its trailing blanks: "nul.a.b" gives
    // "nul" and "con .x" gives "con".
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    static constexpr std::array<std::string_view, 4> plain{"con", "prn", "aux", "nul"};
    for (std::string_view device : plain)
        if (EqualsIgnoringAsciiCase(stem, device)) return true;
    // Exactly one digit must follow, so "com1" is reserved while "com10" and "com" are ordinary
    // names.
    if (stem.size() == 4 && stem[3] >= '0' && stem[3] <= '9' &&
        (EqualsIgnoringAsciiCase(stem.substr(0, 3), "com") ||
         EqualsIgnoringAsciiCase(stem.substr(0, 3), "lpt")))
        return true;
    return false;
}

ClubFileNameCheck Refuse(std::u16string message) { return {false, {}, std::move(message)}; }
}  // namespace

ClubFileNameCheck CheckTypedClubFileName(std::u16string_view typed) {
    // Measured before the extension is cut, so a typed ".tmz" uses up four of the 21 places and
    // leaves 17 for the name.
    if (typed.size() > static_cast<std::size_t>(MaxTypedClubFileName))
        return Refuse(u"The file name holds at most 21 characters");
    std::string name = Utf16ToUtf8(typed);
    // The round trip must give back exactly what was typed, which also catches a character that
    // the conversion would replace by another.
    if (!FitsCp1252(name) || Cp1252ToUtf16(Utf16ToCp1252(typed)) != typed)
        return Refuse(u"The file name holds a character that cannot be stored");
    if (EndsWithIgnoringCase(name, ClubExtension)) name.resize(name.size() - ClubExtension.size());
    // Asked again after the cut, because ".tmz" alone leaves nothing. The name.back() calls below
    // also need a name that is not empty.
    bool blank = name.find_first_not_of(' ') == std::string::npos;
    if (blank) return Refuse(u"Enter Filename");
    if (!IsSafeFileName(name))
        return Refuse(u"A file name holds only letters, digits, blanks, '-', '_' and '.', and does "
                      u"not start with '.'");
    if (name.back() == ' ' || name.back() == '.')
        return Refuse(u"A file name does not end with a blank or '.'");
    if (IsReservedDeviceName(name)) return Refuse(u"That name is reserved for a device");
    return {true, name, {}};
}

bool FolderHoldsName(const std::filesystem::path &folder, std::string_view fileName) {
    std::error_code error;
    // With the error_code overloads a missing folder does not throw. The loop ends at once and the
    // folder counts as not holding the name.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (EqualsIgnoringAsciiCase(it->path().filename().string(), fileName)) return true;
    return false;
}

std::optional<std::string> CrestBaseName(std::string_view pictureFile, int32_t capacity) {
    std::string name(pictureFile);
    for (std::string_view extension : {".png", ".gif", ".bmp"})
        if (EndsWithIgnoringCase(name, extension)) {
            name.resize(name.size() - extension.size());
            // Only one extension goes: "a.gif.png" becomes "a.gif", and without the break the next
            // round would cut it to "a".
            break;
        }
    if (name.empty() || !IsPlainFileName(name)) return std::nullopt;
    std::string stored = Utf8ToCp1252(name);
    // The capacity counts Windows-1252 bytes, so an accented letter takes one place although UTF-8
    // needs two bytes for it.
    if (!FitsCp1252(name) || stored.size() > static_cast<std::size_t>(capacity)) return std::nullopt;
    return stored;
}

bool IsStorableCrestName(std::string_view crestName, int32_t capacity) {
    if (crestName.empty()) return true;
    // The stored name is turned back into UTF-8 so that the plain-name test sees the same form as
    // in CrestBaseName.
    return crestName.size() <= static_cast<std::size_t>(capacity) &&
           IsPlainFileName(Cp1252ToUtf8(crestName));
}
