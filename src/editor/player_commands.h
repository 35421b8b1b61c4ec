#pragma once
// The editor's player commands on a club or a national team: add, edit, delete, the starter mark,
// the F5/F8/F9 keys, the move to another club file and the drop into a national team. Each writes
// the team's own file at once; a refusal or a failed write changes nothing.
#include <cstdint>
#include <string>

#include "editor/editor_result.h"
#include "editor/editor_tables.h"

// The player dialogs' fields. The characteristics are codes (0..3 goalkeepers, 4..13 outfield).
struct PlayerFields {
    std::u16string Name;       // up to MaxTypedPlayerName characters; blank = empty
    int32_t Position = 0;      // 0..4
    int32_t Side = 0;          // 0 right, 1 left
    int32_t Characteristic1 = 0;
    int32_t Characteristic2 = 0;
    int32_t Age = 25;          // 16..42
    int32_t Nationality = 0;   // 0..201; clubs only, a national player is of the team's country
    bool Star = false;
};

constexpr int32_t MaxTypedPlayerName = 30;
constexpr int32_t MinPlayerAge = 16, MaxPlayerAge = 42;
// The squad grid takes no 26th player through the add dialog (text 755).
constexpr int32_t MaxListedPlayers = 25;

// The characteristic lists of a position: how many items, and the code of item i.
int32_t CharacteristicItems(int32_t position);
int32_t CharacteristicCode(int32_t position, int32_t item);

// Into the first free slot as a non-starter ("Enter player name" for an empty name; text 755 when
// 25 players are listed; nothing when no slot is free). A national team's player count goes up.
EditorResult AddPlayer(EditorTables &tables, EditorTeam team, const PlayerFields &fields);
// Every field of the slot but the starter mark; an empty or blank name keeps the old one.
EditorResult EditPlayer(EditorTables &tables, EditorTeam team, int32_t slot,
                        const PlayerFields &fields);
// Frees the slot (EmptySlotName, the other columns kept); a national team's count goes down.
EditorResult DeletePlayer(EditorTables &tables, EditorTeam team, int32_t slot);
// A click on the starter column: a starter is cleared, another player becomes one while fewer than
// 11 are starters.
EditorResult ToggleStarter(EditorTables &tables, EditorTeam team, int32_t slot);
// F5: one year older, up to 42. F8/F9: side left (1) / right (0). Clubs only.
EditorResult AgePlayer(EditorTables &tables, int32_t club, int32_t slot);
EditorResult SetPlayerSide(EditorTables &tables, int32_t club, int32_t slot, int32_t side);

// The move dialog: the player in `slot` of `fromClub` (both as the dialog was opened on) into the
// first free slot of `toClub`, as a non-starter. Both clubs are checked when the button is pressed;
// without a free target slot nothing moves. The target may be the source (he changes slot).
EditorResult MovePlayer(EditorTables &tables, int32_t fromClub, int32_t slot, int32_t toClub);

// A club player dropped on the national tab: copied into the first free slot of his country's
// national team with Starter 0 and his own side; refused when the country has no national team,
// when it has 28 players, or when a player of the same name is in it already. The club keeps him.
EditorResult DropIntoNationalTeam(EditorTables &tables, int32_t club, int32_t slot);
