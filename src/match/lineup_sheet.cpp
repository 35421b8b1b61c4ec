/*
 * Builds and edits the sheet that the line-up screen works on. Opening it loads the squad list,
 * places the formation and may restore the saved line-up; after that, PutOnShirt and SetRowState
 * carry the changes. A player's place is held twice, in the slot and in his squad row's state, and
 * both must agree. StatusIcon derives the picture from the row alone.
 */
#include "match/lineup_sheet.h"

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "match/saved_lineup.h"
#include "match/squad_list.h"

namespace {
// Each block holds 29 icons, numbers 0 to 28, so the blocks start at 0, 29 and 58, and the two
// single icons follow at 87.
constexpr int32_t SubstituteIcons = 29;
constexpr int32_t UnselectedIcons = 58;
constexpr int32_t UnavailableIcon = 87;
constexpr int32_t NotEligibleIcon = 88;
constexpr int32_t HighestIconNumber = 28;
}  // namespace

LineupSheet OpenLineupSheet(int32_t team, bool nationalMode) {
    LineupSheet sheet;
    sheet.Team = team;
    sheet.NationalMode = nationalMode;
    sheet.Squad = BuildSquadList(team, nationalMode);
    PlaceFormation(sheet, OpeningFormation);
    // Restoring comes after the formation, since PlaceFormation overwrites the position of every
    // shirt.
    if (GameState.KeepLineup) RestoreSavedLineup(sheet);
    return sheet;
}

void PlaceFormation(LineupSheet &sheet, int formation) {
    if (formation < 1 || formation > FormationCount) return;
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) sheet.Slots[shirt].Position = FormationSlots[formation][shirt];
    for (int shirt = FirstSubstituteShirt; shirt <= SheetShirts; ++shirt) sheet.Slots[shirt].Position = 0;
}

SquadRow *FindSquadRow(LineupSheet &sheet, int32_t player) {
    if (player <= 0) return nullptr;
    for (SquadRow &row : sheet.Squad)
        if (row.Player == player) return &row;
    return nullptr;
}

const SquadRow *FindSquadRow(const LineupSheet &sheet, int32_t player) {
    return FindSquadRow(const_cast<LineupSheet &>(sheet), player);
}

int FindSlotOfPlayer(const LineupSheet &sheet, int32_t player) {
    // Without this test, a search for -1 would match the first empty shirt.
    if (player <= 0) return -1;
    for (int shirt = 1; shirt <= SheetShirts; ++shirt)
        if (sheet.Slots[shirt].Player == player) return shirt;
    return -1;
}

bool ShirtHolds(const LineupSheet &sheet, int shirt) { return IsSheetShirt(shirt) && sheet.Slots[shirt].Player > 0; }

void SetRowState(SquadRow &row, int32_t state) {
    // Compares with the old state, so it must run before the assignment. Only free to free leaves
    // an unnumbered row unnumbered.
    if (state != RowFree || row.State != RowFree) row.Numbered = true;
    row.State = state;
}

// Neither clears the player's former shirt nor frees the row of whoever stood here; the caller
// does that, as DropSquadPlayer shows.
void PutOnShirt(LineupSheet &sheet, int shirt, int32_t player) {
    if (!IsSheetShirt(shirt)) return;
    sheet.Slots[shirt].Player = player > 0 ? player : -1;
    if (SquadRow *row = FindSquadRow(sheet, player))
        SetRowState(*row, IsStarterShirt(shirt) ? RowStarter : RowSubstitute);
}

int32_t StatusIcon(const SquadRow &row) {
    const TPlayer *p = PlayerRecord(row.Player);
    int32_t number = p && row.Numbered ? p->ShirtNumber : 0;
    // Number 10 gives icon 10 for a starter, 39 for a substitute and 68 when unselected. A number
    // outside 0 to 28 would run into the next block, so it becomes 0.
    if (number < 0 || number > HighestIconNumber) number = 0;
    switch (row.State) {
        case RowFree: return number + UnselectedIcons;
        case RowStarter: return number;
        case RowSubstitute: return number + SubstituteIcons;
        case RowUnavailable: return UnavailableIcon;
        case RowNotEligible: return NotEligibleIcon;
        default: return 0;
    }
}
