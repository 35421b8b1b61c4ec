// Edits made through the editor's commands reach the game exactly: the new-game scan and the world
// build read back what was typed, and no other file of teams/ changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/club_commands.h"
#include "editor/editor_load.h"
#include "editor/editor_lists.h"
#include "editor/national_commands.h"
#include "editor/player_commands.h"
#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "state/codepage.h"
#include "state/paths.h"
#include "state/tables.h"
#include "support/club_files.h"
#include "support/editor_world.h"
#include "support/temp_data_root.h"

namespace {
// Generated club and national-team files are loaded into the editor's tables, changed by a run of
// commands and then read back three ways: as a byte comparison of teams/, through the new-game
// scan and through the world build. The commands share one set of tables, and the slots they
// return pick the rows compared later. Those rows are the expected values for the players, so the
// tables must outlive the build. The folder is captured once the fixtures exist and again before
// the game code runs, which keeps the comparison to the editor's own writes.
constexpr int Home = 29, Other = 97, NewNation = 12;

// Returns the first match as a pointer into Players, so it is good only until Players is next
// rebuilt.
const TPlayer *FindPlayer(int32_t team, const std::string &cp1252Name) {
    for (const TPlayer &p : Players)
        if (p.Team == team && p.Name.view() == cp1252Name) return &p;
    return nullptr;
}

// Gives the index into Teams, or -1 when no team has the name; check it before casting to an
// unsigned index.
int32_t FindTeam(const std::string &cp1252Name) {
    for (std::size_t t = 0; t < Teams.size(); ++t)
        if (Teams[t].Name.view() == cp1252Name) return static_cast<int32_t>(t);
    return -1;
}

// The player as the game holds him equals the row the editor shows (the game keeps 20 characters).
void ExpectSamePlayer(int32_t team, const SquadRow &row) {
    SCOPED_TRACE(row.Name);
    // Windows-1252 uses one byte per character, so cutting bytes cuts characters: the added
    // player's 25-character name is looked up by its first 20.
    const TPlayer *p = FindPlayer(team, row.Name.substr(0, 20));
    // In a helper a failed ASSERT leaves only the helper, so the test goes on to the players after
    // this one.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Position, row.Position);
    EXPECT_EQ(p->Age, row.Age);
    EXPECT_EQ(p->Nationality, row.Nationality);
    EXPECT_EQ(p->Star != 0, row.Star);
    // An outfield code 0 is the build's to draw.
    if (row.Position == 0 || row.Characteristic1 != 0) {
        EXPECT_EQ(p->Characteristic1, row.Characteristic1);
    }
    // Each trait is judged by itself: an outfielder with codes 5 and 0 has the first compared and
    // the second skipped. For position 0, a goalkeeper, a code of 0 is compared too.
    if (row.Position == 0 || row.Characteristic2 != 0) {
        EXPECT_EQ(p->Characteristic2, row.Characteristic2);
    }
    EXPECT_EQ(p->Side, row.Side);
}

// Copies the row out, because the list it searches is a temporary. A missing slot records a
// failure and gives an empty row, so the caller carries on with blank values.
SquadRow RowOfSlot(const EditorTables &tables, EditorTeam team, int32_t slot) {
    for (const SquadRow &row : SquadRows(tables, team))
        if (row.Slot == slot) return row;
    ADD_FAILURE() << "no player in slot " << slot;
    return {};
}
}  // namespace

TEST(EditorRoundTrip, TheGameSeesExactlyTheEditsAndNoOtherFileChanges) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 22);
    WriteTestCountry("away", Other, 3);
    WriteTestNationalTeamFile(Home, 12);
    WriteTestNationalTeamFile(Other, 9);
    const auto before = FolderBytes(DataPath("teams"));

    EditorTables tables;
    const EditorLoadReport report = LoadEditorTables(tables);
    // 22 home clubs and 3 away clubs.
    ASSERT_EQ(report.ClubsLoaded, 25);
    ASSERT_TRUE(report.Skipped.empty());
    const int32_t edited = ClubOfFile(tables, "home03.tmz");
    const int32_t seller = ClubOfFile(tables, "home05.tmz");

    // A changed header: an empty box keeps its field.
    ClubHeaderChange header;
    header.ShortName = u"Porto Ávila";
    header.Stadium = u"Estádio Novo";
    header.Coach = u"";
    header.Level = 17;
    // The three colour bytes differ, so a swapped byte order would show when the header is read
    // back.
    header.BackColour = 0x00336699;
    ASSERT_TRUE(ChangeClubHeader(tables, edited, header).Done);

    // An added, an edited and a moved player.
    PlayerFields added = Outfielder(u"Zé Recém-Chegado da Silva", Home);
    // Read back twice: from the club's squad, and from the row his drop into the national team
    // creates.
    added.Side = 1;
    added.Star = true;
    // The flag in the braces tells a national team from a club, and the number after it is then a
    // country or a club id.
    const EditorResult add = AddPlayer(tables, {false, edited}, added);
    ASSERT_TRUE(add.Done);
    PlayerFields changed = Outfielder(u"Renamed Keeper", Other, 0);
    changed.Characteristic1 = 3;
    changed.Characteristic2 = 1;
    changed.Age = 35;
    ASSERT_TRUE(EditPlayer(tables, {false, edited}, 1, changed).Done);
    const EditorResult move = MovePlayer(tables, seller, 6, edited);
    ASSERT_TRUE(move.Done);

    // A new club with a playable squad, so the game takes it.
    NewClubFields club;
    club.FullName = u"Associação Nova";
    club.ShortName = u"Nova";
    club.Coach = u"Técnico Novo";
    club.Stadium = u"Arena Nova";
    club.FileName = u"nova club";
    club.Country = Home;
    club.Level = 8;
    const EditorResult created = CreateClub(tables, club);
    ASSERT_TRUE(created.Done);
    PlayerFields keeper = Outfielder(u"Nova keeper", Home, 0);
    keeper.Characteristic1 = keeper.Characteristic2 = 2;
    ASSERT_TRUE(AddPlayer(tables, {false, created.Club}, keeper).Done);
    // Positions run 2, 3, 4, 1 and repeat: k = 1 gives 2 and k = 4 gives 1. Over eleven players
    // position 1 gets two and the others three each.
    for (int k = 1; k <= 11; ++k)
        ASSERT_TRUE(AddPlayer(tables, {false, created.Club},
                              Outfielder(u"Nova " + Utf8ToUtf16(std::to_string(k)), Home, 1 + k % 4))
                        .Done);

    // A new national team with a player, and a club player dropped into his own.
    NationalTeamFields nation;
    nation.Country = NewNation;
    nation.Coach = u"Seleção Coach";
    nation.Level = 21;
    ASSERT_TRUE(AddNationalTeam(tables, nation).Done);
    ASSERT_TRUE(AddPlayer(tables, {true, NewNation}, Outfielder(u"Nation player", 0, 4)).Done);
    const EditorResult drop = DropIntoNationalTeam(tables, edited, add.Slot);
    ASSERT_TRUE(drop.Done);

    const auto after = FolderBytes(DataPath("teams"));
    // home03 takes the header, the player edits and the moved player; home05 loses him. 12.s10 is
    // the new national team and 29.s10 receives the drop. A path outside this list, such as
    // selecoes/97.s10, fails the comparison.
    const std::map<std::string, bool> expected{{"home03.tmz", true},
                                               {"home05.tmz", true},
                                               {"nova club.tmz", true},
                                               {"selecoes/12.s10", true},
                                               {"selecoes/29.s10", true}};
    EXPECT_EQ(ChangedFiles(before, after), expected);

    // The new-game scan.
    const ClubFileScan scan = ScanClubFiles();
    ASSERT_EQ(scan.Offered.size(), 1u);
    // The 22 generated home clubs and the new one; the away country's 3 clubs do not get it
    // offered.
    EXPECT_EQ(scan.Offered[0].ValidClubs, 23);
    const auto at = std::find(ScannedClubFiles.begin(), ScannedClubFiles.end(), "home03.tmz");
    ASSERT_NE(at, ScannedClubFiles.end());
    // Names and headers are parallel lists, so the position found in one indexes the other.
    const TClubHeader &scanned = ScannedClubHeaders[static_cast<std::size_t>(at - ScannedClubFiles.begin())];
    EXPECT_EQ(scanned.ShortName.view(), Utf16ToCp1252(u"Porto Ávila"));
    EXPECT_EQ(scanned.Stadium.view(), Utf16ToCp1252(u"Estádio Novo"));
    // The coach box was sent empty, so the generated name must still be there.
    EXPECT_EQ(scanned.CoachName.view(), "Coach of home03");
    EXPECT_EQ(scanned.Level, 17);
    EXPECT_EQ(scanned.BackColour, 0x00336699);

    // The world build.
    NewGameSettings settings;
    settings.Countries = {Home};
    settings.Coaches = {{-1, u"Tester", "nova club.tmz"}};
    const WorldBuildResult built = StartNewGame(settings);
    ASSERT_TRUE(built.Built);
    const int32_t porto = FindTeam(Utf16ToCp1252(u"Porto Ávila"));
    // Teams carry the club's short name, not "Associação Nova".
    const int32_t nova = FindTeam("Nova");
    // Stops the test here on -1, which as an unsigned index would point far outside Teams.
    ASSERT_GE(porto, 0);
    ASSERT_GE(nova, 0);
    EXPECT_EQ(Teams[static_cast<std::size_t>(porto)].StadiumName.view(), Utf16ToCp1252(u"Estádio Novo"));
    EXPECT_EQ(Teams[static_cast<std::size_t>(nova)].Level, 8);
    ExpectSamePlayer(porto, RowOfSlot(tables, {false, edited}, add.Slot));
    ExpectSamePlayer(porto, RowOfSlot(tables, {false, edited}, 1));
    ExpectSamePlayer(porto, RowOfSlot(tables, {false, edited}, move.Slot));
    EXPECT_EQ(FindPlayer(FindTeam("home05"), "home05 player 6"), nullptr);
    // The keeper was the first player added to the empty club, hence slot 1.
    ExpectSamePlayer(nova, RowOfSlot(tables, {false, created.Club}, 1));

    const auto nationOf = [](int32_t country) -> const TNationalTeam * {
        for (const TNationalTeam &n : NationalTeams)
            if (n.Country == country) return &n;
        return nullptr;
    };
    const TNationalTeam *newNation = nationOf(NewNation);
    ASSERT_NE(newNation, nullptr);
    EXPECT_EQ(newNation->CoachName.view(), Utf16ToCp1252(u"Seleção Coach"));
    EXPECT_EQ(newNation->Level, 21);
    // A national team's players are in Players under its own team index, so the helper for clubs
    // serves here as well.
    ExpectSamePlayer(newNation->Team, RowOfSlot(tables, {true, NewNation}, 1));
    const TNationalTeam *home = nationOf(Home);
    ASSERT_NE(home, nullptr);
    const SquadRow dropped = RowOfSlot(tables, {true, Home}, drop.Slot);
    // A dropped player arrives on the bench but keeps the side he had in his club.
    EXPECT_FALSE(dropped.Starter);
    EXPECT_EQ(dropped.Side, 1);
    ExpectSamePlayer(home->Team, dropped);
}
