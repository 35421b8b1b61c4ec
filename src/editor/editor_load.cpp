/*
 * Fills the editor's tables from the teams folder and its national subfolder. LoadEditorTables
 * empties the tables and sets both folder paths first, since the two loaders read the paths from
 * there. Clubs are appended in listing order, which fixes their ids, while a national team goes to
 * the place of its country. A file that cannot be taken does not stop the load: it goes into the
 * report, which SkippedFilesText later turns into the message.
 */
#include "editor/editor_load.h"

#include "state/ascii_case.h"
#include "state/codepage.h"
#include "state/folder_listing.h"
#include "state/paths.h"

namespace {
constexpr std::string_view ClubExtension = ".tmz";
constexpr std::size_t BaseNameCapacity = 25;

EditorSkippedFile Skip(std::string file, EditorSkip why, TeamFileFault fault = TeamFileFault::None,
                       std::string winner = {}) {
    EditorSkippedFile skipped;
    skipped.File = std::move(file);
    skipped.Why = why;
    skipped.Fault = fault;
    skipped.Winner = std::move(winner);
    return skipped;
}

void LoadClubs(EditorTables &tables, EditorLoadReport &report, const EditorLoadProgress &progress) {
    // The folder is listed once, so the total given to the progress bar and the files then read
    // agree.
    const std::vector<std::string> names = ListFilesByName(tables.TeamsFolder, ClubExtension);
    report.ClubFiles = static_cast<int32_t>(names.size());
    tables.Clubs.reserve(names.size());
    int32_t k = 0;
    for (const std::string &name : names) {
        // Counts skipped files as well, so the bar reaches its maximum even when some are left
        // out.
        ++k;
        if (progress) progress(k, report.ClubFiles);
        const std::string base = EditorClubBaseName(name);
        // Decided from the name alone, before the file is opened, so such a file is not also
        // checked for damage.
        if (base.empty()) {
            report.Skipped.push_back(Skip(name, EditorSkip::NameTooLong));
            continue;
        }
        ClubFileRead read = ReadClubFile(tables.TeamsFolder / name);
        if (!read) {
            report.Skipped.push_back(Skip(name, EditorSkip::Damaged, read.fault));
            continue;
        }
        EditorClub club;
        club.File = read.record;
        // The header remembers the file's own name, whatever an earlier writer left inside.
        club.File.Header.FileName.assign(Utf8ToCp1252(base));
        // Keeps the name as found on disk, including an extension such as ".TMZ", because
        // DeleteClub builds its path from it.
        club.FileName = name;
        tables.Clubs.push_back(std::move(club));
        ++report.ClubsLoaded;
    }
}

void LoadNationalTeams(EditorTables &tables, EditorLoadReport &report) {
    for (const std::string &name : ListFilesByName(tables.NationalFolder, ".s10")) {
        const std::string shown = "selecoes/" + name;
        NationalTeamFileRead read = ReadNationalTeamFile(tables.NationalFolder / name);
        if (!read) {
            report.Skipped.push_back(Skip(shown, EditorSkip::Damaged, read.fault));
            continue;
        }
        // The country inside the record picks the place, not the file's name.
        EditorNationalTeam &team = tables.NationalTeams[static_cast<std::size_t>(read.record.Country)];
        // A file name marks the place as taken. This relies on the tables having been emptied
        // before the load.
        if (!team.FileName.empty()) {
            report.Skipped.push_back(Skip(shown, EditorSkip::SecondOfCountry, TeamFileFault::None,
                                          "selecoes/" + team.FileName));
            continue;
        }
        team.Squad = read.record;
        // Must be set together with the squad, or a second file of this country would overwrite
        // the team just loaded.
        team.FileName = name;
        ++report.NationalTeamsLoaded;
    }
}
}  // namespace

std::string EditorClubBaseName(const std::string &entryName) {
    std::string base = entryName;
    // The length is tested first because the subtraction is unsigned and would wrap round for a
    // name shorter than the extension.
    if (base.size() >= ClubExtension.size() &&
        EqualsIgnoringAsciiCase(std::string_view(base).substr(base.size() - ClubExtension.size()),
                                ClubExtension))
        base.resize(base.size() - ClubExtension.size());
    // Measured after conversion, as the header field is: a base name of 27 UTF-8 bytes with two
    // accented letters of two bytes each has 25 characters and fits.
    if (Utf8ToCp1252(base).size() > BaseNameCapacity) return {};
    return base;
}

int32_t CountClubFiles(const std::filesystem::path &teamsFolder) {
    // Uses the same listing as the load, so files that will be skipped are counted too.
    return static_cast<int32_t>(ListFilesByName(teamsFolder, ClubExtension).size());
}

EditorLoadReport LoadEditorTables(EditorTables &tables, const std::filesystem::path &teamsFolder,
                                  const EditorLoadProgress &progress) {
    // Club ids handed out before this point no longer mean anything, since the clubs are numbered
    // anew.
    tables = EditorTables{};
    tables.TeamsFolder = teamsFolder;
    tables.NationalFolder = teamsFolder / "selecoes";
    EditorLoadReport report;
    LoadClubs(tables, report, progress);
    LoadNationalTeams(tables, report);
    return report;
}

EditorLoadReport LoadEditorTables(EditorTables &tables, const EditorLoadProgress &progress) {
    return LoadEditorTables(tables, DataPath("teams"), progress);
}

std::u16string SkippedFilesText(const EditorLoadReport &report) {
    std::u16string text;
    for (const EditorSkippedFile &skipped : report.Skipped) {
        std::string line = skipped.File + ": ";
        switch (skipped.Why) {
            case EditorSkip::Damaged:
                line += TeamFileFaultText(skipped.Fault);
                break;
            case EditorSkip::NameTooLong:
                line += "the name without .tmz is longer than 25 characters";
                break;
            case EditorSkip::SecondOfCountry:
                line += "a second file of the country of " + skipped.Winner + ", left alone";
                break;
        }
        // The break goes before each line but the first, so the text does not end with an empty
        // line.
        if (!text.empty()) text += u'\n';
        // The line is put together in UTF-8, like the file names in it, and converted once as a
        // whole.
        text += Utf8ToUtf16(line);
    }
    return text;
}
