#pragma once
// The team editor's tables: every club file and national-team file loaded (or created) since the
// editor opened, each with the exact file it came from, so that an edit rewrites that file and no
// other. The screens and the commands work on one EditorTables; tests make their own.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "state/club_file.h"
#include "state/countries.h"
#include "state/national_team_file.h"

// One club of the editor: the records as they lie in its file, and the file's own name inside the
// teams folder exactly as the folder listed it ("Porto Azul.TMZ"); a club created in the editor has
// the name it was created under.
struct EditorClub {
    ClubFile File{};
    std::string FileName;  // UTF-8, no folder
    // Deleted clubs keep their index (the lists refer to clubs by index) but are never written again.
    bool Deleted = false;
};

// The national team of one country: its record and the file it was loaded from. A country without
// a file has a zero record and an empty FileName; its first write creates "<country>.s10".
struct EditorNationalTeam {
    TNationalSquad Squad{};
    std::string FileName;  // UTF-8, no folder; empty until loaded or first written
};

struct EditorTables {
    std::filesystem::path TeamsFolder;     // teams/
    std::filesystem::path NationalFolder;  // teams/selecoes/
    // Load order (by file name, ASCII case folded), then the clubs created; the index is the club's
    // id in every list and command.
    std::vector<EditorClub> Clubs;
    // Indexed by country id 0..201.
    std::array<EditorNationalTeam, CountryCount> NationalTeams{};
};

// The editor's one set of tables, filled by the loading screen and used by the editor's screens.
EditorTables &TheEditorTables();

// A team the player commands act on: a club (Index = club id) or a national team (Index = country).
struct EditorTeam {
    bool National = false;
    int32_t Index = -1;
};

// The club of that index when it exists and is not deleted; nullptr otherwise.
EditorClub *LiveClub(EditorTables &tables, int32_t club);
const EditorClub *LiveClub(const EditorTables &tables, int32_t club);
// The national team of that country when it is one (a coach name and tag 10); nullptr otherwise.
EditorNationalTeam *ListedNationalTeam(EditorTables &tables, int32_t country);
const EditorNationalTeam *ListedNationalTeam(const EditorTables &tables, int32_t country);
