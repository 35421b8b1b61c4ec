#pragma once
// The editor's club commands: a new club, header changes, the crest, deletion and F2. Each checks,
// changes the tables and writes the club's own file at once through a temporary file; a refusal or
// a failed write changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_result.h"
#include "editor/editor_tables.h"
#include "state/record_types.h"

// The add-club dialog's boxes and choices.
struct NewClubFields {
    std::u16string FullName;  // up to 25 characters
    std::u16string ShortName; // up to 25
    std::u16string Coach;     // up to 25
    std::u16string Stadium;   // up to 30
    std::u16string FileName;  // as typed, see club_file_names.h
    int32_t Country = 0;      // 0..201
    int32_t Level = 10;       // 0..25
    Colour BackColour = 0x00FFFFFF;
    Colour TextColour = 0;
    std::string CrestName;    // Windows-1252 base name from the picker; empty for none
};

// Checks in the dialog's order ("Enter Full Name", "Enter Short Name", "Enter Coach", "Enter
// Stadium", "Enter Filename", then the name rule and text 766 for an existing file), appends the
// club with 25 free slots and State 255 and writes its file (valid flag 0). Result.Club is its id.
EditorResult CreateClub(EditorTables &tables, const NewClubFields &fields);

// The edit-club dialog: a field left out, empty or blank keeps its value.
struct ClubHeaderChange {
    std::optional<std::u16string> FullName, ShortName, Coach, Stadium;
    std::optional<int32_t> Level;    // 0..25
    std::optional<int32_t> Country;  // 0..201
    std::optional<Colour> BackColour, TextColour;
};
EditorResult ChangeClubHeader(EditorTables &tables, int32_t club, const ClubHeaderChange &change);

// The crest picked for the club (a Windows-1252 base name from CrestBaseName; empty for none),
// stored and written.
EditorResult SetClubCrest(EditorTables &tables, int32_t club, const std::string &crestName);

// Removes the club's own file and marks the club deleted; no command writes it again. A file that
// is gone already is no error.
EditorResult DeleteClub(EditorTables &tables, int32_t club);

// F2: writes the club's file as it stands.
EditorResult SaveClub(EditorTables &tables, int32_t club);
