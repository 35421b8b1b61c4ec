/*
 * Writes one club or one national team to its own file: refuse what has no valid name or country,
 * set the flags in the records, then encode and replace the file. The flags must come before the
 * encoding, or the file would hold the old ones.
 */
#include "editor/team_writes.h"

#include <string>

#include "state/codepage.h"
#include "state/file_io.h"
#include "state/paths.h"

bool WriteEditorClub(const EditorTables &tables, EditorClub &club) {
    if (club.Deleted || !IsPlainFileName(club.FileName)) return false;
    SetClubFileFlags(club.File);
    return WriteFileReplacing(tables.TeamsFolder / club.FileName, EncodeClubFile(club.File));
}

std::string NationalFileName(const EditorNationalTeam &team) {
    return team.FileName.empty() ? std::to_string(team.Squad.Country) + ".s10" : team.FileName;
}

bool WriteEditorNationalTeam(const EditorTables &tables, EditorNationalTeam &team) {
    // Checked before the name is built, because a new team's name comes from its country: 29 gives
    // "29.s10".
    if (!IsCountryId(team.Squad.Country)) return false;
    const std::string file = NationalFileName(team);
    if (!IsPlainFileName(file)) return false;
    // A world without national teams has no folder for them yet.
    std::error_code error;
    std::filesystem::create_directory(tables.NationalFolder, error);
    SetNationalTeamFileFlags(team.Squad);
    if (!WriteFileReplacing(tables.NationalFolder / file, EncodeNationalTeamFile(team.Squad)))
        return false;
    // Kept only after a successful write.
    team.FileName = file;
    return true;
}

EditorResult WriteFailed(const std::string &file) {
    return EditorResult::Refused(EditorFault::WriteFailed, 0,
                                 u"Error saving " + Utf8ToUtf16(file));
}
