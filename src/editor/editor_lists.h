#pragma once
// What the editor's main screen lists: the club rows, the national rows, the squad of the team
// shown, the club list's sort by country and level, and which commands are enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_tables.h"

// The clubs the club list shows, in table order: every live club whose format tag is 10.
std::vector<int32_t> ListedClubs(const EditorTables &tables);
// The countries the national list shows, 0..201: a coach name and tag 10.
std::vector<int32_t> ListedNationalTeams(const EditorTables &tables);
// The club rows by country ascending, level descending, short name in byte order (SortRecords).
std::vector<int32_t> SortClubsByCountryAndLevel(const EditorTables &tables,
                                                const std::vector<int32_t> &clubs);

// One row of the squad grid.
struct SquadRow {
    int32_t Slot = 0;         // 1..25 (club) or 1..28 (national)
    bool Starter = false;
    bool Star = false;
    std::string Name;         // Windows-1252
    int32_t Position = 0;     // 0..4
    int32_t Nationality = 0;  // a national player's is the team's country
    int32_t Age = 0;
    int32_t Characteristic1 = 0;
    int32_t Characteristic2 = 0;
    int32_t Side = 0;         // 0 right, 1 left
};

// The occupied slots of the team, goalkeepers first, then each position group, each group in slot
// order. Empty for a team that does not exist.
std::vector<SquadRow> SquadRows(const EditorTables &tables, EditorTeam team);
int32_t SquadStarterCount(const EditorTables &tables, EditorTeam team);
int32_t SquadPlayerCount(const EditorTables &tables, EditorTeam team);

// What the main screen shows selected. Club is the club list's selection (-1 none), Country the
// national list's, Slot the squad grid's (0 none).
struct EditorView {
    bool National = false;
    int32_t Club = -1;
    int32_t Country = -1;
    int32_t Slot = 0;
};

struct EditorButtons {
    bool AddTeam = false;       // add club or national team
    bool EditTeam = false;      // edit club header or national team, the crest
    bool DeleteClub = false;
    bool AddPlayer = false;     // enabled with a team shown; a full squad is refused with text 755
    bool EditPlayer = false;
    bool DeletePlayer = false;
    bool MovePlayer = false;    // club list only
    bool DropIntoNationalTeam = false;
    bool SaveClub = false;      // F2
};

EditorButtons EnabledButtons(const EditorTables &tables, const EditorView &view);

// The move dialog's button for a target club: a live club with at most 24 players.
bool CanMoveInto(const EditorTables &tables, int32_t targetClub);
