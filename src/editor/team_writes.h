#pragma once
// How the editor's commands reach the disk: a club or national team is written to the exact file it
// came from, inside its own folder, through a temporary file; a change whose write fails is taken
// back, so that the tables always show what the files hold.
#include <string>

#include "editor/editor_result.h"
#include "editor/editor_tables.h"

// Sets the club's flags and writes its own file. False when it could not be written (the old file
// stays as it was).
bool WriteEditorClub(const EditorTables &tables, EditorClub &club);
// The same for a national team; a team without a file yet gets "<country>.s10".
bool WriteEditorNationalTeam(const EditorTables &tables, EditorNationalTeam &team);

// The national team's file name inside teams/selecoes/: the one it was loaded from or first
// written to, else "<country>.s10".
std::string NationalFileName(const EditorNationalTeam &team);

// The refusal that a failed write of `file` answers.
EditorResult WriteFailed(const std::string &file);

// Runs `change` on the club, writes it, and puts the records back as they were when the write fails.
template <typename Change>
EditorResult ChangeAndWriteClub(const EditorTables &tables, EditorClub &club, Change change) {
    const ClubFile before = club.File;
    change(club.File);
    if (WriteEditorClub(tables, club)) return EditorResult::Carried();
    club.File = before;
    return WriteFailed(club.FileName);
}

template <typename Change>
EditorResult ChangeAndWriteNationalTeam(const EditorTables &tables, EditorNationalTeam &team,
                                        Change change) {
    const EditorNationalTeam before = team;
    change(team.Squad);
    if (WriteEditorNationalTeam(tables, team)) return EditorResult::Carried();
    team = before;
    return WriteFailed("selecoes/" + NationalFileName(team));
}
