#pragma once
// The national-team dialog's commands and the national crest. Each writes the national team's own
// file at once; a refusal or a failed write changes nothing.
#include <cstdint>
#include <string>

#include "editor/editor_result.h"
#include "editor/editor_tables.h"
#include "state/record_types.h"

constexpr int32_t MaxNationalCoachName = 30;

struct NationalTeamFields {
    int32_t Country = -1;     // -1: none chosen (refused for a new team); ignored when editing
    std::u16string Coach;     // up to 30 characters; empty or blank refused
    int32_t Level = 15;       // 1..25
    Colour BackColour = 0x00FFFFFF;
    Colour TextColour = 0;
    // A new team's crest (Windows-1252 base name, see CrestBaseName); empty for none. Editing
    // leaves the crest to SetNationalCrest.
    std::string CrestName;
};

// A national team for a country that has none ("Esta seleção já existe, você pode edita-la
// clicando em editar" otherwise; "Nome do técnico não inserido" without a coach). A record loaded
// but not listed keeps its players; the player count starts at 0. The file is
// the one the record was loaded from, else "<country>.s10", which must not be another file.
EditorResult AddNationalTeam(EditorTables &tables, const NationalTeamFields &fields);
// Coach, level and colours of a listed national team.
EditorResult EditNationalTeam(EditorTables &tables, int32_t country,
                              const NationalTeamFields &fields);
// The crest picked for the national team (a Windows-1252 base name from CrestBaseName; empty for
// none), stored and written.
EditorResult SetNationalCrest(EditorTables &tables, int32_t country, const std::string &crestName);
