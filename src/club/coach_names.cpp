#include "club/coach_names.h"

#include "state/codepage.h"
#include "state/random.h"

// Our own names; "\xE9", "\xF1" and "\xE3" are é, ñ and ã in Windows-1252.
const std::array<std::string_view, 11> CoachFirstNames = {
    "Aurelio", "Benedikt", "Casimiro", "Dorian", "Evaristo", "Andr\xE9s",
    "Gaspar",  "Henrique", "Ilario",   "Jarek",  "Leandro",
};

const std::array<std::string_view, 11> CoachSurnames = {
    "Marvell",
    "Ostrander",
    "Pellucci",
    "Quintero",
    "Rasmunde",
    "Sorvanti",
    "Tellmark",
    "Ulveira",
    "Vandoren",
    "Bra\xF1"
    "ello",
    "Zamp\xE3o",
};

std::string MakeCoachName() {
    const std::string_view given = CoachFirstNames[static_cast<std::size_t>(Random(11))];
    const std::string_view family = CoachSurnames[static_cast<std::size_t>(Random(11))];
    std::string name(given);
    name += ' ';
    name += family;
    return name;
}

bool IsAcceptableCoachName(std::u16string_view name) {
    bool blank = true;
    for (char16_t c : name)
        if (c != u' ') blank = false;
    if (blank) return false;
    // Only what an 8-bit record can hold comes back unchanged.
    return Cp1252ToUtf16(Utf16ToCp1252(name)) == name;
}
