#pragma once
// The line-up a coach sets for today's match on the line-up screen: eighteen shirts (shirt 1 the
// goalkeeper's, 2..11 the outfield starters, 12..18 the substitutes) over the squad list, each row
// with its selection state. The rules of that screen (drops, the automatic selection, the saved
// line-up, Play) work on this record, so they run and are tested without a window.
#include <cstdint>
#include <string>
#include <vector>

#include "state/one_based.h"

constexpr int SheetShirts = 18;
constexpr int GoalkeeperShirt = 1;
constexpr int LastStarterShirt = 11;
constexpr int FirstSubstituteShirt = 12;
// The formation the screen places when it opens, before the coach picks one.
constexpr int OpeningFormation = 4;

// Selection state of a squad row; only rows in the first three may stand on a shirt.
enum SquadRowState : int32_t {
    RowFree = 0,         // available, not on a shirt
    RowStarter = 1,      // on a starter shirt
    RowSubstitute = 2,   // on a substitute shirt
    RowUnavailable = 3,  // cards, suspension or injury
    RowNotEligible = 4,  // club mode: arrived this round, or his contract has ended
};

struct LineupSlot {
    int32_t Position = 0;  // code 1..25 of a starter shirt; 0 on a substitute shirt
    int32_t Player = -1;   // 0 or -1: empty
};

struct SquadRow {
    int32_t Player = 0;
    int32_t State = RowFree;
    int32_t ConditionIcon = 0;  // the availability mark (marks list)
    std::u16string StatusHint;
    // In national-team mode a row shows an unnumbered shirt until it has been put on or taken off a
    // shirt; club rows are numbered from the start.
    bool Numbered = true;
};

struct LineupSheet {
    int32_t Team = -1;
    bool NationalMode = false;
    OneBased<LineupSlot, SheetShirts> Slots;
    std::vector<SquadRow> Squad;  // in list order
};

constexpr bool IsSheetShirt(int shirt) { return shirt >= 1 && shirt <= SheetShirts; }
constexpr bool IsStarterShirt(int shirt) { return shirt >= 1 && shirt <= LastStarterShirt; }
constexpr bool IsSubstituteShirt(int shirt) { return shirt >= FirstSubstituteShirt && shirt <= SheetShirts; }
constexpr bool MayStandOnShirt(int32_t state) { return state >= RowFree && state <= RowSubstitute; }

// The sheet of the team as the screen opens it: its squad list, every shirt empty and the opening
// formation placed, then the saved line-up restored when the keep-line-up option is on.
LineupSheet OpenLineupSheet(int32_t team, bool nationalMode);
// Places starter shirt i of 1..11 on entry i of the formation 1..10; the substitutes keep code 0.
// The players stay on their shirts. Another formation number does nothing.
void PlaceFormation(LineupSheet &sheet, int formation);
// The squad row of the player; nullptr when he is not in the list.
SquadRow *FindSquadRow(LineupSheet &sheet, int32_t player);
const SquadRow *FindSquadRow(const LineupSheet &sheet, int32_t player);
// The first shirt 1..18 that holds the player; -1 when none.
int FindSlotOfPlayer(const LineupSheet &sheet, int32_t player);
// True when the shirt holds a player.
bool ShirtHolds(const LineupSheet &sheet, int shirt);
// Puts the player (or nobody, -1) on the shirt and gives his row the shirt's state.
void PutOnShirt(LineupSheet &sheet, int shirt, int32_t player);
// Gives a row a selection state; a row put on or taken off a shirt shows its number from then on.
void SetRowState(SquadRow &row, int32_t state);
// The status icon of a row (status list): starter shirts 0..28, substitutes 29..57, unselected
// 58..86 by shirt number, 87 unavailable, 88 not eligible.
int32_t StatusIcon(const SquadRow &row);
