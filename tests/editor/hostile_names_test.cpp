// Names typed by the player and files found in teams/ that try to leave the folder, clash, or do not
// fit: each is refused or handled, and nothing is written outside teams/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/club_commands.h"
#include "editor/club_file_names.h"
#include "editor/editor_load.h"
#include "editor/national_commands.h"
#include "state/codepage.h"
#include "state/file_io.h"
#include "state/national_team_file.h"
#include "state/paths.h"
#include "support/club_files.h"
#include "support/editor_world.h"
#include "support/temp_data_root.h"

namespace fs = std::filesystem;

namespace {
constexpr int Home = 29;

NewClubFields ClubNamed(std::u16string fileName) {
    NewClubFields club;
    club.FullName = club.ShortName = club.Coach = club.Stadium = u"Name";
    club.FileName = std::move(fileName);
    club.Country = Home;
    return club;
}

void WriteNationalRecord(const std::string &file, int32_t country) {
    TNationalSquad squad{};
    squad.Country = country;
    squad.FormatTag = TeamFormatTag;
    squad.Level = 10;
    squad.CoachName.assign("Coach " + file);
    fs::create_directories(DataPath("teams/selecoes"));
    ASSERT_TRUE(WriteFileReplacing(DataPath("teams/selecoes") / file, EncodeNationalTeamFile(squad)));
}

std::string SkipsOf(const EditorLoadReport &report) { return Utf16ToUtf8(SkippedFilesText(report)); }
}  // namespace

TEST(EditorHostileNames, TypedNamesAndFoundFilesStayInsideTeamsAsTheRulesSay) {
    TempDataRoot root;
    WriteTestClubFile("club", Home, 10);
    // 26 characters before ".tmz": the header's field cannot name it.
    fs::copy_file(DataPath("teams/club.tmz"), DataPath("teams/abcdefghijklmnopqrstuvwxyz.tmz"));
    // An extension in capitals: the file is rewritten under its own name, not as "UPPER.tmz".
    fs::copy_file(DataPath("teams/club.tmz"), DataPath("teams/UPPER.TMZ"));
    WriteNationalRecord("250.s10", 250);
    WriteNationalRecord("29.s10", Home);
    WriteNationalRecord("x29.s10", Home);  // a second file of country 29
    WriteNationalRecord("7.s10", 12);      // filed as 12, whatever its name
    EditorTables tables;
    const EditorLoadReport report = LoadEditorTables(tables);

    struct Case {
        std::u16string typed;
        EditorFault fault;      // None: accepted
        const char *file;       // the file written when accepted
        const char *fileName;   // the header's FileName, as the loader will read it back
    };
    const Case cases[] = {
        {u"../x", EditorFault::BadFileName, "", ""},
        {u"a/b", EditorFault::BadFileName, "", ""},
        {u"a\\b", EditorFault::BadFileName, "", ""},
        {u".hidden", EditorFault::BadFileName, "", ""},
        {u"   ", EditorFault::MissingField, "", ""},
        {u"CON", EditorFault::BadFileName, "", ""},
        {u"nul.txt", EditorFault::BadFileName, "", ""},
        {u"Com1", EditorFault::BadFileName, "", ""},
        {u"abcdefghijklmnopqrstuv", EditorFault::BadFileName, "", ""},  // 22 characters
        {u"CLUB.TMZ", EditorFault::FileExists, "", ""},  // "club.tmz" is there, case aside
        {u".tmz", EditorFault::BadFileName, "", ""},
        {u"Новый", EditorFault::BadFileName, "", ""},  // no Windows-1252 form
        {u"abcdefghijklmnopqrstu", EditorFault::None, "abcdefghijklmnopqrstu.tmz", "abcdefghijklmnopqrstu"},
        {u"NEW.TMZ", EditorFault::None, "NEW.tmz", "NEW"},
        {u"a.tmz.b.tmz", EditorFault::None, "a.tmz.b.tmz", "a.tmz.b"},
        {u"Clube São Paulo", EditorFault::None, "Clube São Paulo.tmz", "Clube São Paulo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.typed));
        const auto before = FolderBytes(root.Path());
        const EditorResult result = CreateClub(tables, ClubNamed(c.typed));
        EXPECT_EQ(result.Fault, c.fault);
        const auto changed = ChangedFiles(before, FolderBytes(root.Path()));
        if (c.fault != EditorFault::None) {
            EXPECT_FALSE(result.Done);
            EXPECT_TRUE(changed.empty());
            EXPECT_TRUE(result.Text != 0 || !result.Message.empty());
            continue;
        }
        ASSERT_TRUE(result.Done);
        EXPECT_EQ(changed, (std::map<std::string, bool>{{std::string("teams/") + c.file, true}}));
        EXPECT_EQ(tables.Clubs[static_cast<std::size_t>(result.Club)].File.Header.FileName.view(),
                  Utf8ToCp1252(c.fileName));
        EXPECT_EQ(EditorClubBaseName(c.file), c.fileName);
    }
    EXPECT_EQ(CreateClub(tables, ClubNamed(u"new")).Text, 766);  // "NEW.tmz" exists

    // Found files: the long name, country 250 and the second file of 29 are skipped and named.
    EXPECT_EQ(report.ClubsLoaded, 2);
    const int32_t upper = ClubOfFile(tables, "UPPER.TMZ");
    ASSERT_GE(upper, 0);
    EXPECT_EQ(tables.Clubs[static_cast<std::size_t>(upper)].File.Header.FileName.view(), "UPPER");
    EXPECT_EQ(SkipsOf(report),
              "abcdefghijklmnopqrstuvwxyz.tmz: the name without .tmz is longer than 25 characters\n"
              "selecoes/250.s10: country id outside 0..201\n"
              "selecoes/x29.s10: a second file of the country of selecoes/29.s10, left alone");
    EXPECT_EQ(tables.NationalTeams[12].FileName, "7.s10");

    // Edits of country 29 and 12 rewrite the files they came from and nothing else.
    const auto before = FolderBytes(root.Path());
    NationalTeamFields edit;
    edit.Coach = u"New coach";
    ASSERT_TRUE(EditNationalTeam(tables, Home, edit).Done);
    ASSERT_TRUE(EditNationalTeam(tables, 12, edit).Done);
    ASSERT_TRUE(SaveClub(tables, upper).Done);
    EXPECT_EQ(ChangedFiles(before, FolderBytes(root.Path())),
              (std::map<std::string, bool>{{"teams/UPPER.TMZ", true},
                                           {"teams/selecoes/29.s10", true},
                                           {"teams/selecoes/7.s10", true}}));
    EXPECT_EQ(ReadNationalTeamFile(DataPath("teams/selecoes/7.s10")).record.Country, 12);

    // A new national team may not take a file name that holds another file ("7.s10" is 12's).
    NationalTeamFields seven;
    seven.Country = 7;
    seven.Coach = u"Coach";
    EXPECT_EQ(AddNationalTeam(tables, seven).Fault, EditorFault::FileTaken);
    seven.Country = -1;
    EXPECT_EQ(AddNationalTeam(tables, seven).Fault, EditorFault::NoCountry);
    seven.Country = 250;
    EXPECT_EQ(AddNationalTeam(tables, seven).Fault, EditorFault::NoCountry);
    EXPECT_EQ(ChangedFiles(before, FolderBytes(root.Path())).size(), 3u);

    // Crest picks: one final extension, any case; names that cannot be a plain file are refused.
    EXPECT_EQ(CrestBaseName("lion.PNG", 25), "lion");
    EXPECT_EQ(CrestBaseName("lion.gif.bmp", 25), "lion.gif");
    EXPECT_EQ(CrestBaseName(".png", 25), std::nullopt);
    EXPECT_EQ(CrestBaseName("abcdefghijklmnopqrstuvwxyz.gif", 25), std::nullopt);
    EXPECT_EQ(CrestBaseName("abcdefghijklmnopqrstuvwxyz.gif", 30), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(SetClubCrest(tables, 0, "../../x").Fault, EditorFault::BadName);

    // Nothing but teams/ in the data root.
    std::vector<std::string> top;
    for (const auto &entry : fs::directory_iterator(root.Path())) top.push_back(entry.path().filename());
    EXPECT_EQ(top, std::vector<std::string>{"teams"});
}
