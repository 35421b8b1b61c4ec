/*
 * Holds the one shared set of editor tables and turns a club index or country id into a record
 * pointer. Callers test that pointer for nullptr, which stands for an id out of range, a deleted
 * club or an unlisted country.
 */
#include "editor/editor_tables.h"

EditorTables &TheEditorTables() {
    static EditorTables tables;
    return tables;
}

EditorClub *LiveClub(EditorTables &tables, int32_t club) {
    // The cast only gives back write access the caller already had.
    return const_cast<EditorClub *>(LiveClub(static_cast<const EditorTables &>(tables), club));
}

const EditorClub *LiveClub(const EditorTables &tables, int32_t club) {
    if (club < 0 || club >= static_cast<int32_t>(tables.Clubs.size())) return nullptr;
    const EditorClub &found = tables.Clubs[static_cast<std::size_t>(club)];
    return found.Deleted ? nullptr : &found;
}

EditorNationalTeam *ListedNationalTeam(EditorTables &tables, int32_t country) {
    return const_cast<EditorNationalTeam *>(
        ListedNationalTeam(static_cast<const EditorTables &>(tables), country));
}

const EditorNationalTeam *ListedNationalTeam(const EditorTables &tables, int32_t country) {
    if (!IsCountryId(country)) return nullptr;
    const EditorNationalTeam &team = tables.NationalTeams[static_cast<std::size_t>(country)];
    if (team.Squad.CoachName.size() == 0 || team.Squad.FormatTag != TeamFormatTag) return nullptr;
    return &team;
}
