/*
 * Checks the coach's choices and only then hands the retirement to ReplaceWithYouthPlayer, whose
 * negative result becomes the same empty answer as a failed check.
 */
#include "club/retirement.h"

#include "club/club_rows.h"
#include "club/youth.h"
#include "state/codepage.h"

namespace {
constexpr std::size_t PlayerNameCapacity = 20;
}  // namespace

bool IsAcceptablePlayerName(std::u16string_view name) {
    if (name.find_first_not_of(u' ') == std::u16string_view::npos) return false;
    // A character that Windows-1252 lacks does not survive the way there and back, so the
    // comparison refuses the name.
    return Cp1252ToUtf16(Utf16ToCp1252(name)) == name;
}

RetirementResult RetireWithReplacement(int32_t player, std::u16string_view name, int32_t group) {
    const TPlayer *row = PlayerRow(player);
    if (!row || !IsClub(row->Team) || !IsAcceptablePlayerName(name) || group < 0 || group > 4) return {};
    const int32_t position = group == row->Position ? KeepPosition : group;
    const std::string bytes = Utf16ToCp1252(name.substr(0, PlayerNameCapacity));
    const int32_t youth = ReplaceWithYouthPlayer(player, bytes, position);
    if (youth < 0) return {};
    RetirementResult result;
    result.Done = true;
    result.Youth = youth;
    return result;
}
