/*
 * Works out what the main screen shows straight from the tables, keeping no state of its own, so a
 * list or button state is current only until the next command. SquadRows is the base of the squad
 * part: the player and starter counts, the check of the selected slot and the room for a move all
 * go through its rows. A player it leaves out is therefore neither counted nor selectable. Club
 * lists carry table indices, which stay usable as club ids after filtering and sorting.
 */
#include "editor/editor_lists.h"

#include <cstring>

#include "state/record_sort.h"

namespace {
// One row of the club list's sort, as a plain record for SortRecords.
struct ClubSortRow {
    // Carries the table index through the sort and takes no part in the comparison.
    int32_t Club;
    int32_t Level;
    int32_t Country;
    ShortString<25> Name;
};

// One pass over the squad for one position group. The callers run it once per group in rising
// order, which gives rows ordered by group and, within a group, by slot without a sort.
template <typename Squad>
void AddRowsOfGroup(std::vector<SquadRow> &rows, const Squad &names, int32_t group, int slots,
                    auto fill) {
    for (int s = 1; s <= slots; ++s) {
        // Arrays are read from index 1, and a free slot is known by its name alone, whatever its
        // other values hold.
        if (IsFreeSlot(names[s])) continue;
        SquadRow row = fill(s);
        // A player whose position lies outside the groups the callers go through matches in no
        // pass and so is never listed.
        if (row.Position == group) rows.push_back(std::move(row));
    }
}

std::vector<SquadRow> ClubRows(const TSquadBlock &squad) {
    std::vector<SquadRow> rows;
    for (int32_t group = 0; group <= HighestPositionGroup; ++group)
        AddRowsOfGroup(rows, squad.Names, group, ClubSlotCount, [&squad](int s) {
            // The values are matched to SquadRow's fields by order, so a field moved or inserted
            // there must be moved here and in NationalRows too.
            return SquadRow{s,
                            squad.Starter[s] != 0,
                            squad.Star[s] != 0,
                            squad.Names[s].str(),
                            squad.Position[s],
                            squad.Nationality[s],
                            squad.Age[s],
                            squad.Characteristic1[s],
                            squad.Characteristic2[s],
                            squad.Side[s]};
        });
    return rows;
}

std::vector<SquadRow> NationalRows(const TNationalSquad &squad) {
    std::vector<SquadRow> rows;
    for (int32_t group = 0; group <= HighestPositionGroup; ++group)
        AddRowsOfGroup(rows, squad.Names, group, NationalSlotCount, [&squad](int s) {
            // The squad stores one country for the whole team, so each row gets it as the player's
            // nationality.
            return SquadRow{s,
                            squad.Starter[s] != 0,
                            squad.Star[s] != 0,
                            squad.Names[s].str(),
                            squad.Position[s],
                            squad.Country,
                            squad.Age[s],
                            squad.Characteristic1[s],
                            squad.Characteristic2[s],
                            squad.Side[s]};
        });
    return rows;
}

// Searches the listed rows instead of the raw slot, so a free slot or one out of range gives
// false.
bool IsListedPlayer(const EditorTables &tables, EditorTeam team, int32_t slot) {
    for (const SquadRow &row : SquadRows(tables, team))
        if (row.Slot == slot) return true;
    return false;
}
}  // namespace

std::vector<int32_t> ListedClubs(const EditorTables &tables) {
    std::vector<int32_t> clubs;
    for (int32_t c = 0; c < static_cast<int32_t>(tables.Clubs.size()); ++c) {
        const EditorClub *club = LiveClub(tables, c);
        // The index is kept, not the position in the result: if club 1 is left out, the list runs
        // 0, 2, 3.
        if (club && club->File.Header.FormatTag == TeamFormatTag) clubs.push_back(c);
    }
    return clubs;
}

std::vector<int32_t> ListedNationalTeams(const EditorTables &tables) {
    std::vector<int32_t> countries;
    for (int32_t country = 0; country < CountryCount; ++country)
        if (ListedNationalTeam(tables, country)) countries.push_back(country);
    return countries;
}

std::vector<int32_t> SortClubsByCountryAndLevel(const EditorTables &tables,
                                                const std::vector<int32_t> &clubs) {
    std::vector<ClubSortRow> rows;
    for (int32_t c : clubs) {
        const EditorClub *club = LiveClub(tables, c);
        // Ids that are no longer live are dropped, so the result can be shorter than the list
        // passed in.
        if (!club) continue;
        ClubSortRow row{};
        row.Club = c;
        row.Level = club->File.Header.Level;
        row.Country = club->File.Header.Country;
        row.Name = club->File.Header.ShortName;
        rows.push_back(row);
    }
    // Three-way comparison: a negative result puts `a` first. In country 5, level 20 comes before
    // level 10, and both come before any club of country 6.
    SortRecords(rows, [](const ClubSortRow &a, const ClubSortRow &b) {
        if (a.Country != b.Country) return a.Country < b.Country ? -1 : 1;
        if (a.Level != b.Level) return a.Level > b.Level ? -1 : 1;
        // Compares bytes, not letters of an alphabet, so "Zebra" comes before "alfa".
        return a.Name.view().compare(b.Name.view());
    });
    std::vector<int32_t> sorted;
    for (const ClubSortRow &row : rows) sorted.push_back(row.Club);
    return sorted;
}

std::vector<SquadRow> SquadRows(const EditorTables &tables, EditorTeam team) {
    if (team.National) {
        const EditorNationalTeam *national = ListedNationalTeam(tables, team.Index);
        return national ? NationalRows(national->Squad) : std::vector<SquadRow>{};
    }
    const EditorClub *club = LiveClub(tables, team.Index);
    return club ? ClubRows(club->File.Squad) : std::vector<SquadRow>{};
}

int32_t SquadStarterCount(const EditorTables &tables, EditorTeam team) {
    int32_t count = 0;
    for (const SquadRow &row : SquadRows(tables, team)) count += row.Starter ? 1 : 0;
    return count;
}

int32_t SquadPlayerCount(const EditorTables &tables, EditorTeam team) {
    return static_cast<int32_t>(SquadRows(tables, team).size());
}

EditorButtons EnabledButtons(const EditorTables &tables, const EditorView &view) {
    EditorButtons buttons;
    // Adding a team needs no selection; the other buttons depend on the team shown.
    buttons.AddTeam = true;
    // Index means a country for a national team and a club id otherwise, so the flag and the index
    // must be set together.
    const EditorTeam team{view.National, view.National ? view.Country : view.Club};
    const bool shown = view.National ? ListedNationalTeam(tables, view.Country) != nullptr
                                     : LiveClub(tables, view.Club) != nullptr;
    buttons.EditTeam = shown;
    buttons.DeleteClub = shown && !view.National;
    buttons.SaveClub = shown && !view.National;
    buttons.AddPlayer = shown;
    // The slot is looked up again because the view may still hold one whose player has since been
    // deleted or moved.
    const bool player = shown && view.Slot > 0 && IsListedPlayer(tables, team, view.Slot);
    buttons.EditPlayer = player;
    buttons.DeletePlayer = player;
    buttons.MovePlayer = player && !view.National;
    buttons.DropIntoNationalTeam = player && !view.National;
    return buttons;
}

bool CanMoveInto(const EditorTables &tables, int32_t targetClub) {
    const EditorClub *club = LiveClub(tables, targetClub);
    // Counts the listed players: 24 leave room for one more, 25 do not. It does not ask whether
    // the target is the player's present club.
    return club && SquadPlayerCount(tables, {false, targetClub}) < ClubSlotCount;
}
