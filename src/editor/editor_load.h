#pragma once
// The editor's load: every club file of teams/ and every national-team file of teams/selecoes/,
// each through the validated codec, in file-name order (ASCII case folded). A damaged file is
// skipped and named; so is a club file whose base name does not fit its 25-character field, and a
// second national-team file of a country already loaded (the first by file name wins; the other is
// never written).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_tables.h"
#include "state/team_file_io.h"

// Why a file was left out of the editor's tables.
enum class EditorSkip {
    Damaged,          // the codec refused it (see Fault)
    NameTooLong,      // a club file whose name without ".tmz" has more than 25 characters
    SecondOfCountry,  // a national-team file of a country whose first file (Winner) was loaded
};

struct EditorSkippedFile {
    std::string File;  // path inside the data root's teams folder: "x.tmz" or "selecoes/7.s10"
    EditorSkip Why = EditorSkip::Damaged;
    TeamFileFault Fault = TeamFileFault::None;  // for Damaged
    std::string Winner;                         // for SecondOfCountry: the file that was loaded
};

struct EditorLoadReport {
    int32_t ClubFiles = 0;      // the club files counted before the load (the bar's maximum)
    int32_t ClubsLoaded = 0;
    int32_t NationalTeamsLoaded = 0;
    std::vector<EditorSkippedFile> Skipped;
};

// One line per skipped file for the message after the load ("x.tmz: wrong file size"); empty when
// nothing was skipped.
std::u16string SkippedFilesText(const EditorLoadReport &report);

// The number of club files the load will read (the loading screen's bar maximum).
int32_t CountClubFiles(const std::filesystem::path &teamsFolder);

// Called before each club file is read: k (1..total) and total, for the bar and the running number.
using EditorLoadProgress = std::function<void(int32_t k, int32_t total)>;

// Empties the tables and loads teamsFolder (its "selecoes" subfolder for the national teams).
EditorLoadReport LoadEditorTables(EditorTables &tables, const std::filesystem::path &teamsFolder,
                                  const EditorLoadProgress &progress = {});
// The same for the game's own teams folder (DataPath("teams")).
EditorLoadReport LoadEditorTables(EditorTables &tables, const EditorLoadProgress &progress = {});

// The club file base name a loader stores in TClubHeader.FileName: one final ".tmz" removed, the
// case of the extension aside; empty when the rest is empty or does not fit 25 characters.
std::string EditorClubBaseName(const std::string &entryName);
