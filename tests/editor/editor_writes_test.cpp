// A write that fails leaves the old file and the tables as they were and says so; a deleted club is
// never written again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor/club_commands.h"
#include "editor/editor_lists.h"
#include "editor/editor_load.h"
#include "editor/national_commands.h"
#include "editor/player_commands.h"
#include "state/codepage.h"
#include "state/paths.h"
#include "support/club_files.h"
#include "support/editor_world.h"
#include "support/replacing_writes.h"
#include "support/temp_data_root.h"

namespace fs = std::filesystem;

namespace {
// Small worlds of two clubs and one national team are loaded from disk, then commands are made to
// fail by a size limit, a blocked path or a deleted club. Each test compares the bytes in teams/
// from before and after, and checks the tables in memory as well, since a failed command must
// leave both alike. Club ids are looked up once, before anything is broken, and are used on
// purpose after the club behind them is gone.
constexpr int Home = 29;

// The root is declared first, so it exists before the constructor writes its files and is
// destroyed after the tables. The files must be written before the load, which is what fills the
// tables.
struct LoadedWorld {
    TempDataRoot root;
    EditorTables tables;
    LoadedWorld() {
        WriteTestClubFile("alpha", Home, 10);
        // Beta gets 20 players while alpha keeps the default, 18; the move test relies on both
        // counts.
        WriteTestClubFile("beta", Home, 12, 20);
        WriteTestNationalTeamFile(Home, 12);
        LoadEditorTables(tables);
    }
    int32_t Club(const std::string &file) const { return ClubOfFile(tables, file); }
};

// Encoding the record lets a single comparison cover the whole club, squad included.
std::vector<uint8_t> RecordBytes(const ClubFile &file) { return EncodeClubFile(file); }
}  // namespace

TEST(EditorWrites, AFullDiskLeavesTheOldFileAndTheTablesAndNamesTheFile) {
    LoadedWorld world;
    const int32_t alpha = world.Club("alpha.tmz"), beta = world.Club("beta.tmz");
    ClubHeaderChange header;
    header.ShortName = u"Renamed";
    NationalTeamFields nation;
    nation.Coach = u"Other coach";
    const struct {
        const char *what;
        std::function<EditorResult(EditorTables &)> command;
        // The file the message must name. For a move that is the target's, because the target is
        // written before the source.
        const char *file;
    } cases[] = {
        {"header", [&](EditorTables &t) { return ChangeClubHeader(t, alpha, header); }, "alpha.tmz"},
        {"add player", [&](EditorTables &t) { return AddPlayer(t, {false, alpha}, Outfielder(u"New", Home)); },
         "alpha.tmz"},
        {"move", [&](EditorTables &t) { return MovePlayer(t, alpha, 3, beta); }, "beta.tmz"},
        {"national", [&](EditorTables &t) { return EditNationalTeam(t, Home, nation); }, "selecoes/29.s10"},
        {"new club", [&](EditorTables &t) {
             // Every text is filled in, so the command gets as far as the write instead of
             // stopping at a missing field.
             NewClubFields club;
             club.FullName = club.ShortName = club.Coach = club.Stadium = u"Gamma";
             club.FileName = u"gamma";
             return CreateClub(t, club);
         }, "gamma.tmz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = FolderBytes(DataPath("teams"));
        // Encoded copies rather than references, since creating a club may make the list grow and
        // move its entries.
        const std::vector<uint8_t> alphaRecord = RecordBytes(world.tables.Clubs[alpha].File);
        const std::vector<uint8_t> betaRecord = RecordBytes(world.tables.Clubs[beta].File);
        // Shows whether a club whose file could not be written was left in the list.
        const std::size_t clubs = world.tables.Clubs.size();
        EditorResult result;
        {
            // The limit must be below the size of every file the cases write, or a write would
            // succeed. It ends with this block, so the checks and the later commands run without
            // it.
            FileSizeLimit fullDisk(1000);
            result = c.command(world.tables);
        }
        EXPECT_FALSE(result.Done);
        EXPECT_EQ(result.Fault, EditorFault::WriteFailed);
        // The path is given relative to teams/, with its subfolder for a national team.
        EXPECT_EQ(Utf16ToUtf8(result.Message), std::string("Error saving ") + c.file);
        EXPECT_TRUE(ChangedFiles(before, FolderBytes(DataPath("teams"))).empty());
        EXPECT_EQ(RecordBytes(world.tables.Clubs[alpha].File), alphaRecord);
        EXPECT_EQ(RecordBytes(world.tables.Clubs[beta].File), betaRecord);
        EXPECT_EQ(world.tables.Clubs.size(), clubs);
        // New bytes go to a temporary file before they replace the old one, so a failed write must
        // clear that away too.
        EXPECT_TRUE(TemporaryFilesIn(DataPath("teams")).empty());
    }
    // The same commands go through once the disk has room.
    EXPECT_TRUE(ChangeClubHeader(world.tables, alpha, header).Done);
    EXPECT_TRUE(EditNationalTeam(world.tables, Home, nation).Done);
}

TEST(EditorWrites, AMoveWhoseSourceCannotBeWrittenTakesThePlayerBackOutOfTheTarget) {
    LoadedWorld world;
    const int32_t alpha = world.Club("alpha.tmz"), beta = world.Club("beta.tmz");
    // Copied into a string because the map it comes from is a temporary.
    const std::string betaBefore = FolderBytes(DataPath("teams"))["beta.tmz"];
    // A folder where the source's file should go: its new bytes cannot take its place.
    fs::remove(DataPath("teams/alpha.tmz"));
    // The file has to be removed first, as a folder cannot be created over it. The tables are
    // already loaded, so the move still finds alpha's players and fails only when it writes alpha.
    fs::create_directory(DataPath("teams/alpha.tmz"));
    const EditorResult result = MovePlayer(world.tables, alpha, 3, beta);
    EXPECT_EQ(result.Fault, EditorFault::WriteFailed);
    EXPECT_EQ(FolderBytes(DataPath("teams"))["beta.tmz"], betaBefore);
    // A finished move would give 21 and 17. A half-undone one would leave 21 and 18, with the
    // player in both clubs.
    EXPECT_EQ(SquadPlayerCount(world.tables, {false, beta}), 20);
    EXPECT_EQ(SquadPlayerCount(world.tables, {false, alpha}), 18);
}

TEST(EditorWrites, ADeletedClubIsNeverWrittenAgain) {
    LoadedWorld world;
    const int32_t alpha = world.Club("alpha.tmz"), beta = world.Club("beta.tmz");
    ASSERT_TRUE(DeleteClub(world.tables, alpha).Done);
    EXPECT_FALSE(fs::exists(DataPath("teams/alpha.tmz")));
    // Beta is still listed under the id it had before, so deleting a club does not renumber the
    // others.
    EXPECT_EQ(ListedClubs(world.tables), std::vector<int32_t>{beta});

    ClubHeaderChange header;
    header.ShortName = u"Back";
    // The other arguments are usable, so the deleted club is the one reason to refuse. It is tried
    // as the club edited, as the source of a move and as its target.
    const std::function<EditorResult()> commands[] = {
        [&] { return ChangeClubHeader(world.tables, alpha, header); },
        [&] { return SetClubCrest(world.tables, alpha, "crest"); },
        [&] { return SaveClub(world.tables, alpha); },
        [&] { return AddPlayer(world.tables, {false, alpha}, Outfielder(u"New", Home)); },
        [&] { return EditPlayer(world.tables, {false, alpha}, 3, Outfielder(u"New", Home)); },
        [&] { return DeletePlayer(world.tables, {false, alpha}, 3); },
        [&] { return ToggleStarter(world.tables, {false, alpha}, 3); },
        [&] { return AgePlayer(world.tables, alpha, 3); },
        [&] { return SetPlayerSide(world.tables, alpha, 3, 1); },
        [&] { return MovePlayer(world.tables, alpha, 3, beta); },
        [&] { return MovePlayer(world.tables, beta, 3, alpha); },
        [&] { return DropIntoNationalTeam(world.tables, alpha, 3); },
        [&] { return DeleteClub(world.tables, alpha); },
    };
    // Taken after the deletion, so alpha.tmz coming back would count as a change, and so would
    // beta losing the player it was asked to move.
    const auto before = FolderBytes(DataPath("teams"));
    for (const auto &command : commands) EXPECT_EQ(command().Fault, EditorFault::NoTeam);
    EXPECT_TRUE(ChangedFiles(before, FolderBytes(DataPath("teams"))).empty());

    // The view still points at the deleted club with a slot picked, as if the screen had not moved
    // on.
    const EditorButtons buttons = EnabledButtons(world.tables, {false, alpha, -1, 3});
    // Adding a team does not depend on the club shown.
    EXPECT_TRUE(buttons.AddTeam);
    EXPECT_FALSE(buttons.EditTeam || buttons.DeleteClub || buttons.AddPlayer || buttons.EditPlayer ||
                 buttons.DeletePlayer || buttons.MovePlayer || buttons.SaveClub);
    EXPECT_FALSE(CanMoveInto(world.tables, alpha));

    // A new club may take the freed name; it is a new club, not the deleted one.
    NewClubFields club;
    club.FullName = club.ShortName = club.Coach = club.Stadium = u"Alpha again";
    club.FileName = u"alpha";
    const EditorResult created = CreateClub(world.tables, club);
    ASSERT_TRUE(created.Done);
    // A reused id would bring the old one back to life for whoever still holds it.
    EXPECT_NE(created.Club, alpha);
    // alpha.tmz exists again by now, so a save through the old id would overwrite the new club's
    // file with the deleted club's data.
    EXPECT_EQ(SaveClub(world.tables, alpha).Fault, EditorFault::NoTeam);
}
