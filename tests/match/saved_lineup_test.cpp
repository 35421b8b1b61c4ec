// A team's saved line-up: stored by the screen, kept through a played day and a saved game, and
// restored without the players who can no longer take their shirts.
#include <gtest/gtest.h>

#include <vector>

#include "match/automatic_selection.h"
#include "match/headless_match.h"
#include "match/lineup_drops.h"
#include "match/lineup_play.h"
#include "match/position_codes.h"
#include "match/saved_lineup.h"
#include "match/squad_list.h"
#include "match/turn_handover.h"
#include "state/random.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "support/lineup_world.h"
#include "support/temp_folder.h"

namespace {
// Entry 0 of the sheet is kept as well, so that a place in the result is the shirt number.
std::vector<int32_t> ShirtPlayers(const LineupSheet &sheet) {
    std::vector<int32_t> players;
    for (const LineupSlot &slot : sheet.Slots) players.push_back(slot.Player);
    return players;
}

// The human club's line-up of formation 9, one starter moved by hand, played as a whole day.
LineupSheet PlayADay() {
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    AutoSelect(sheet, 9);
    // The checks in this helper are EXPECT and not ASSERT, because ASSERT can be used only in
    // functions that return void.
    EXPECT_TRUE(DropShirtOnPitch(sheet, 3, 21));
    EXPECT_TRUE(PlayLineup(sheet).Done);
    EXPECT_EQ(HandOverAfterLineup(false).Screen, ScreenId::RoundScreen);
    const THeadlessFixture fixture{HumanClub, 1};
    SetUpSectionOfTodaysLineups(std::span<const THeadlessFixture>(&fixture, 1));
    PlaySection();
    ResetRoundTables();
    return sheet;
}
}  // namespace

TEST(SavedLineup, ALineupKeptThroughADayAndASavedGameOpensAsItWasPlayed) {
    BuildLineupWorld();
    // A fixed seed makes the match the same on every run, injuries and cards included.
    SeedRandom(11);
    GameState.KeepLineup = 1;
    const LineupSheet played = PlayADay();
    TempFolder folder;
    GameState.FormatTag = 10;
    ASSERT_TRUE(WriteSaveFile(folder / "kept.s10"));
    // Clears the state held in memory, so that what is checked below comes from the file.
    ResetGame();
    ASSERT_EQ(ReadSaveFile(folder / "kept.s10"), LoadOutcome::Loaded);
    Calendar[WorldDay].Date = WorldDate;  // the calendar is built again from the season, not loaded
    const LineupSheet next = OpenLineupSheet(HumanClub, false);
    // A player hurt or sent off in that match may not take his shirt today.
    std::vector<int32_t> expected = ShirtPlayers(played);
    // The states are read after loading, so the expected sheet is the played one with -1 for each
    // player who may not stand on a shirt now.
    for (int32_t &player : expected)
        if (!MayStandOnShirt(SquadRowOf(player, false).State)) player = -1;
    EXPECT_EQ(ShirtPlayers(next), expected);
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt)
        EXPECT_EQ(next.Slots[shirt].Position, played.Slots[shirt].Position) << shirt;
    // The shirt moved by hand keeps its position instead of falling back to that of formation 9.
    EXPECT_EQ(next.Slots[3].Position, 21);
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) {
        // Empty shirts hold -1. For the others the squad list must agree with the sheet: a
        // starter's state for the starting shirts, a substitute's for the rest.
        if (next.Slots[shirt].Player > 0) {
            EXPECT_EQ(FindSquadRow(next, next.Slots[shirt].Player)->State,
                      IsStarterShirt(shirt) ? RowStarter : RowSubstitute);
        }
    }
}

TEST(SavedLineup, PlayersWhoLeftOrCannotPlayAreStruckAndTheOthersStay) {
    BuildLineupWorld();
    GameState.KeepLineup = 1;
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    // The selection alone is enough to store the line-up; this test never calls PlayLineup.
    AutoSelect(sheet, 4);
    const int32_t sold = sheet.Slots[5].Player;
    const int32_t suspended = sheet.Slots[13].Player;
    const int32_t arrived = sheet.Slots[2].Player;
    ASSERT_GT(sold, 0);
    // Three reasons to lose a shirt: one player belongs to another club, one is suspended and one
    // has just arrived.
    PlayerAt(sold).Team = 1;
    PlayerAt(suspended).SuspensionGames[1] = 1;
    PlayerAt(arrived).NewArrival = 1;
    const LineupSheet restored = OpenLineupSheet(HumanClub, false);
    for (int shirt : {5, 13, 2}) EXPECT_EQ(restored.Slots[shirt].Player, -1) << "shirt " << shirt << " opens empty";
    for (int shirt : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18})
        EXPECT_EQ(restored.Slots[shirt].Player, sheet.Slots[shirt].Player) << shirt;
    const TSavedLineup *row = FindSavedLineup(HumanClub);
    // A stored row marks an empty shirt with 0, an open sheet with -1.
    for (int shirt : {5, 13, 2}) EXPECT_EQ(row->Players[shirt], 0) << "the stored row no longer names him";
    // The suspended player stays in the squad list as unavailable; the sold one is no longer in
    // it.
    EXPECT_EQ(FindSquadRow(restored, suspended)->State, RowUnavailable);
    EXPECT_EQ(FindSquadRow(restored, sold), nullptr);
}

TEST(SavedLineup, WithTheOptionOffTheScreenOpensEmptyInTheOpeningFormation) {
    BuildLineupWorld();
    LineupSheet sheet = OpenLineupSheet(HumanClub, false);
    AutoSelect(sheet, 10);
    // A saved row exists, so the empty sheet below is due to the option and not to a missing
    // line-up.
    ASSERT_TRUE(FindSavedLineup(HumanClub));
    GameState.KeepLineup = 0;
    const LineupSheet opened = OpenLineupSheet(HumanClub, false);
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) EXPECT_EQ(opened.Slots[shirt].Player, -1);
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt)
        EXPECT_EQ(opened.Slots[shirt].Position, FormationSlots[OpeningFormation][shirt]);
}

TEST(SavedLineup, ADamagedRowNeverPutsTwoPlayersInGoalNorOnePlayerTwice) {
    BuildLineupWorld();
    GameState.KeepLineup = 1;
    // This row goes straight into the table, past the screen. Shirt 1 has a position other than
    // the goalkeeper's, shirt 2 has the goalkeeper's, and player 19 stands on two shirts. The
    // remaining shirts stay 0, which means empty.
    TSavedLineup row{};
    row.Team = HumanClub;
    row.Players[1] = 1;
    row.Players[2] = 19;
    row.Players[3] = 19;
    row.Players[4] = 999;
    row.SlotPositions[1] = 20;
    row.SlotPositions[2] = GoalkeeperPositionCode;
    row.SlotPositions[3] = 40;
    SavedLineups.push_back(row);
    const LineupSheet opened = OpenLineupSheet(HumanClub, false);
    EXPECT_EQ(opened.Slots[1].Position, GoalkeeperPositionCode);
    // A goalkeeper's code away from shirt 1 and the code 40 both give way to the opening
    // formation's position.
    EXPECT_EQ(opened.Slots[2].Position, FormationSlots[OpeningFormation][2]);
    EXPECT_EQ(opened.Slots[3].Position, FormationSlots[OpeningFormation][3]);
    // The first of the two shirts keeps the player and the later one opens empty.
    EXPECT_EQ(opened.Slots[2].Player, 19);
    EXPECT_EQ(opened.Slots[3].Player, -1);
    EXPECT_EQ(opened.Slots[4].Player, -1);
}
