// The editing rules as the screens meet them: starters, the squad limit, the drop into a national
// team, moves, the load's progress, the sort and which commands are enabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "editor/club_commands.h"
#include "editor/editor_lists.h"
#include "editor/editor_load.h"
#include "editor/national_commands.h"
#include "editor/player_commands.h"
#include "state/national_team_file.h"
#include "state/paths.h"
#include "support/club_files.h"
#include "support/editor_world.h"
#include "support/temp_data_root.h"

namespace {
constexpr int Home = 29, NoNation = 40;

// A folder of its own with three clubs and one national team, loaded into the editor's tables. The
// root is declared first so that it exists before the files are written and goes last.
struct RulesWorld {
    TempDataRoot root;
    EditorTables tables;
    RulesWorld() {
        // The numbers after the country are the level and the count of players. "full" has no free
        // slot among its 25, the other two have 12 players each.
        WriteTestClubFile("full", Home, 10, 25);
        WriteTestClubFile("small", Home, 12, 12);
        // No national team file is written for this country, which the drop test relies on.
        WriteTestClubFile("stranger", NoNation, 12, 12);
        WriteTestNationalTeamFile(Home, 12);
        LoadEditorTables(tables);
    }
    int32_t Club(const std::string &name) const { return ClubOfFile(tables, name + ".tmz"); }
    // Reads the file again from disk, so a test sees what was saved and not what the tables hold.
    ClubFile Read(const std::string &name) const {
        return ReadClubFile(DataPath("teams/" + name + ".tmz")).record;
    }
};
}  // namespace

TEST(EditingRules, AtMostElevenStartersAndTwentyFivePlayers) {
    RulesWorld world;
    const EditorTeam full{false, world.Club("full")};
    ASSERT_EQ(SquadStarterCount(world.tables, full), 11);
    // Player 12 would be the twelfth starter. Once player 1 is taken out ten are left, and the
    // same call succeeds.
    EXPECT_EQ(ToggleStarter(world.tables, full, 12).Fault, EditorFault::TooManyStarters);
    EXPECT_TRUE(ToggleStarter(world.tables, full, 1).Done);
    EXPECT_EQ(world.Read("full").Squad.Starter[1], 0);
    EXPECT_TRUE(ToggleStarter(world.tables, full, 12).Done);
    EXPECT_EQ(world.Read("full").Squad.Starter[12], 1);
    // Slots count from 1, so 0 is no player.
    EXPECT_EQ(ToggleStarter(world.tables, full, 0).Fault, EditorFault::NoPlayer);

    EXPECT_EQ(AddPlayer(world.tables, full, Outfielder(u"One more", Home)).Text, 755);
    ASSERT_TRUE(DeletePlayer(world.tables, full, 12).Done);
    // Deleting leaves a gap; the players behind it keep their slots.
    EXPECT_TRUE(IsFreeSlot(world.Read("full").Squad.Names[12]));
    // The freed slot takes the next player, as a non-starter whatever the slot held.
    const EditorResult added = AddPlayer(world.tables, full, Outfielder(u"One more", Home));
    ASSERT_TRUE(added.Done);
    EXPECT_EQ(added.Slot, 12);
    EXPECT_EQ(world.Read("full").Squad.Starter[12], 0);
}

TEST(EditingRules, DialogFieldsOutsideTheirListsAreRefused) {
    RulesWorld world;
    const EditorTeam small{false, world.Club("small")};
    // Every row breaks one rule. Position 0 knows only the characteristic codes 0 to 3, as
    // CharacteristicCode(0, 4) giving -1 shows below, so an outfielder's code is refused there.
    const std::pair<const char *, PlayerFields> cases[] = {
        {"blank name", Outfielder(u"   ", Home)},
        {"name of 31", Outfielder(std::u16string(31, u'x'), Home)},
        {"no 1252 form", Outfielder(u"Игрок", Home)},
        {"goalkeeper code 4", Outfielder(u"Keeper", Home, 0)},
        {"age 43", [] { auto f = Outfielder(u"Old", Home); f.Age = 43; return f; }()},
        {"side 2", [] { auto f = Outfielder(u"Side", Home); f.Side = 2; return f; }()},
        {"country 202", Outfielder(u"Far", 202)},
        {"position 5", Outfielder(u"Nowhere", Home, 5)},
    };
    const auto before = FolderBytes(DataPath("teams"));
    for (const auto &[what, fields] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(AddPlayer(world.tables, small, fields).Done);
    }
    EXPECT_EQ(AddPlayer(world.tables, small, Outfielder(u" ", Home)).Message, u"Enter player name");
    // An empty name box in the edit dialog keeps the name and stores the rest.
    PlayerFields edit = Outfielder(u"  ", Home, 4);
    // 42 is the highest age accepted, which is why AgePlayer is refused for the same player
    // further down: it would make him 43.
    edit.Age = 42;
    ASSERT_TRUE(EditPlayer(world.tables, small, 5, edit).Done);
    const ClubFile file = world.Read("small");
    EXPECT_EQ(file.Squad.Names[5].view(), "small player 5");
    EXPECT_EQ(file.Squad.Age[5], 42);
    EXPECT_EQ(file.Squad.Position[5], 4);
    EXPECT_EQ(AgePlayer(world.tables, small.Index, 5).Fault, EditorFault::BadValue);
    EXPECT_EQ(CharacteristicCode(0, 3), 3);
    EXPECT_EQ(CharacteristicCode(0, 4), -1);
    // The second argument is a row in the list of that position, not the code itself: row 2 of
    // position 2 stands for code 6.
    EXPECT_EQ(CharacteristicCode(2, 2), 6);
    EXPECT_EQ(ChangedFiles(before, FolderBytes(DataPath("teams"))).size(), 1u);
}

TEST(EditingRules, TheDropCopiesIntoHisOwnNationalTeamOnce) {
    RulesWorld world;
    const int32_t small = world.Club("small");
    // Slot 3 is a full-back on the left, a starter in his club.
    ASSERT_TRUE(SetPlayerSide(world.tables, small, 3, 1).Done);
    const EditorResult drop = DropIntoNationalTeam(world.tables, small, 3);
    ASSERT_TRUE(drop.Done);
    const TNationalSquad nation = ReadNationalTeamFile(DataPath("teams/selecoes/29.s10")).record;
    EXPECT_EQ(nation.Names[drop.Slot].view(), "small player 3");
    // He starts for his club, but the copy begins as a non-starter, while the side set above goes
    // with him.
    EXPECT_EQ(nation.Starter[drop.Slot], 0);
    EXPECT_EQ(nation.Side[drop.Slot], 1);
    // The count is 1 although the file came with 20 players, so it does not give the size of the
    // squad.
    EXPECT_EQ(nation.PlayerCount, 1);
    EXPECT_EQ(SquadPlayerCount(world.tables, {false, small}), 12);  // the club keeps him

    EXPECT_EQ(DropIntoNationalTeam(world.tables, small, 3).Fault, EditorFault::AlreadyInSquad);
    EXPECT_EQ(DropIntoNationalTeam(world.tables, world.Club("stranger"), 3).Fault,
              EditorFault::NoNationalTeam);
    // Seven more after the first make eight, which fills the 28 slots.
    for (int s = 4; s <= 10; ++s) ASSERT_TRUE(DropIntoNationalTeam(world.tables, small, s).Done);
    // 20 in the file and 8 dropped: the 29th has no slot.
    EXPECT_EQ(DropIntoNationalTeam(world.tables, small, 11).Fault, EditorFault::SquadFull);
}

TEST(EditingRules, AMoveNeedsAFreeTargetSlotAndMayStayInItsClub) {
    RulesWorld world;
    const int32_t full = world.Club("full"), small = world.Club("small");
    EXPECT_FALSE(CanMoveInto(world.tables, full));
    EXPECT_TRUE(CanMoveInto(world.tables, small));
    const auto before = FolderBytes(DataPath("teams"));
    EXPECT_EQ(MovePlayer(world.tables, small, 3, full).Fault, EditorFault::SquadFull);
    // Slot 20 of the small club is empty and the target is full as well: the missing player is
    // reported first.
    EXPECT_EQ(MovePlayer(world.tables, small, 20, full).Fault, EditorFault::NoPlayer);
    EXPECT_TRUE(ChangedFiles(before, FolderBytes(DataPath("teams"))).empty());

    const EditorResult within = MovePlayer(world.tables, small, 3, small);
    ASSERT_TRUE(within.Done);
    // The target slot is chosen while he still occupies slot 3, so he lands behind the twelve
    // players in 13 and not in his own place.
    EXPECT_EQ(within.Slot, 13);
    const ClubFile file = world.Read("small");
    EXPECT_TRUE(IsFreeSlot(file.Squad.Names[3]));
    EXPECT_EQ(file.Squad.Names[13].view(), "small player 3");
    EXPECT_EQ(file.Squad.Starter[13], 0);

    const EditorResult away = MovePlayer(world.tables, full, 25, small);
    ASSERT_TRUE(away.Done);
    // The gap left by the move before is the lowest free slot and is filled first.
    EXPECT_EQ(away.Slot, 3);
    EXPECT_EQ(world.Read("small").Squad.Names[3].view(), "full player 25");
    EXPECT_TRUE(IsFreeSlot(world.Read("full").Squad.Names[25]));
}

TEST(EditingRules, LoadProgressSortAndEnabledCommands) {
    RulesWorld world;
    std::vector<std::pair<int32_t, int32_t>> steps;
    // Loaded from the same folder as world.tables, so the club indices found through world.Club
    // fit these tables too.
    EditorTables tables;
    const EditorLoadReport report =
        LoadEditorTables(tables, [&](int32_t k, int32_t total) { steps.emplace_back(k, total); });
    EXPECT_EQ(report.ClubFiles, 3);
    EXPECT_EQ(CountClubFiles(DataPath("teams")), 3);
    // One step for each club file, counted from 1 up to the total; the national team file is not
    // counted.
    EXPECT_EQ(steps, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}, {3, 3}}));

    // Country ascending, level descending.
    EXPECT_EQ(SortClubsByCountryAndLevel(tables, ListedClubs(tables)),
              (std::vector<int32_t>{world.Club("small"), world.Club("full"), world.Club("stranger")}));
    EXPECT_EQ(ListedNationalTeams(tables), std::vector<int32_t>{Home});

    const int32_t small = world.Club("small");
    // The selection gives the national view or the club view, the club row, the national row and
    // the slot, with -1 for no row.
    EditorButtons club = EnabledButtons(tables, {false, small, -1, 3});
    EXPECT_TRUE(club.EditTeam && club.DeleteClub && club.AddPlayer && club.EditPlayer &&
                club.DeletePlayer && club.MovePlayer && club.DropIntoNationalTeam && club.SaveClub);
    club = EnabledButtons(tables, {false, small, -1, 20});  // a free slot is no player
    EXPECT_FALSE(club.EditPlayer || club.DeletePlayer || club.MovePlayer);
    // The player commands are off while no national row is selected.
    EditorButtons nation = EnabledButtons(tables, {true, small, -1, 3});
    // A club row is still given here, but in the national view it does not enable the player
    // commands.
    EXPECT_FALSE(nation.EditTeam || nation.AddPlayer || nation.EditPlayer || nation.DeletePlayer);
    EXPECT_TRUE(nation.AddTeam);
    nation = EnabledButtons(tables, {true, -1, Home, 3});
    EXPECT_TRUE(nation.EditTeam && nation.AddPlayer && nation.EditPlayer && nation.DeletePlayer);
    // Moving, dropping, deleting and saving belong to clubs and stay off even with a national team
    // and a player selected.
    EXPECT_FALSE(nation.DeleteClub || nation.MovePlayer || nation.DropIntoNationalTeam || nation.SaveClub);
}
