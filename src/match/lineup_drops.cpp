/*
 * Applies the drops of the line-up screen to a LineupSheet, after finding which pitch square a
 * point falls in. Each drop checks its refusals before the first write, so false means an
 * untouched sheet. Shirt changes go through PutOnShirt, which keeps the squad rows' states in step
 * with the shirts.
 */
#include "match/lineup_drops.h"

#include <utility>

#include "match/position_codes.h"

int32_t PositionAtPoint(int32_t x, int32_t y) {
    for (int32_t code = 1; code <= PositionCodeCount; ++code) {
        const TPitchPoint &p = PositionPoints[code];
        if (x >= p.X && x < p.X + PositionSquareSize && y >= p.Y && y < p.Y + PositionSquareSize) return code;
    }
    return 0;
}

int DragCursorOfShirt(int shirt) {
    if (shirt == GoalkeeperShirt) return 2;
    return IsSubstituteShirt(shirt) ? 3 : 1;
}

bool DropSquadPlayer(LineupSheet &sheet, int32_t player, int shirt) {
    SquadRow *row = FindSquadRow(sheet, player);
    if (!row || !MayStandOnShirt(row->State) || !IsSheetShirt(shirt)) return false;
    const int old = FindSlotOfPlayer(sheet, player);
    if (old == shirt) return false;
    // Emptied first so that the player never stands on two shirts. Dragging him from shirt 7 to 9
    // leaves 7 empty, and Play refuses until it is filled.
    if (old > 0) sheet.Slots[old].Player = -1;
    const int32_t standing = sheet.Slots[shirt].Player;
    if (SquadRow *other = FindSquadRow(sheet, standing)) SetRowState(*other, RowFree);
    PutOnShirt(sheet, shirt, player);
    return true;
}

bool DropShirtOnShirt(LineupSheet &sheet, int from, int to) {
    if (!IsSheetShirt(from) || !IsSheetShirt(to) || from == to) return false;
    if (!ShirtHolds(sheet, from)) return false;
    if (IsStarterShirt(to) && !ShirtHolds(sheet, to)) return false;
    // Both players are read before either shirt is written. An empty substitute shirt is a valid
    // target, and `from` then ends up empty.
    const int32_t moving = sheet.Slots[from].Player;
    const int32_t other = sheet.Slots[to].Player;
    PutOnShirt(sheet, to, moving);
    PutOnShirt(sheet, from, other);
    return true;
}

bool DropShirtOnPitch(LineupSheet &sheet, int shirt, int32_t code) {
    if (!ShirtMovesOnPitch(shirt) || !IsPositionCode(code) || code == GoalkeeperPositionCode) return false;
    if (sheet.Slots[shirt].Position == code) return false;
    sheet.Slots[shirt].Position = code;
    return true;
}
