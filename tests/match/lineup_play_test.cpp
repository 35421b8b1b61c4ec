// Play on the line-up screen: the shirts become today's line-up, and the turn passes to the next
// human coach or to the round screen.
#include <gtest/gtest.h>

#include <vector>

#include "match/lineup_drops.h"
#include "match/lineup_play.h"
#include "match/saved_lineup.h"
#include "match/turn_handover.h"
#include "state/tables.h"
#include "support/lineup_world.h"

namespace {
// The human club's eleven of formation 4 on shirts 1..11 (keeper 1, then outfield players in squad
// order) and the given substitutes.
LineupSheet Eleven(const std::vector<std::pair<int, int32_t>> &substitutes = {}, bool nationalMode = false) {
    LineupSheet sheet = OpenLineupSheet(HumanClub, nationalMode);
    const int32_t starters[] = {1, 19, 21, 13, 15, 16, 17, 4, 6, 8, 9};
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt)
        EXPECT_TRUE(DropSquadPlayer(sheet, starters[shirt - 1], shirt));
    // The substitutes come after the starters because a squad drop moves a player who already has
    // a shirt: naming a starter here would empty his starter shirt.
    for (auto [shirt, player] : substitutes) EXPECT_TRUE(DropSquadPlayer(sheet, player, shirt));
    return sheet;
}

// A club without a line-up has index -1, which becomes a huge number in the cast, so at() throws
// instead of reading outside the list.
const TLineup &TodaysLineup(int32_t team) { return Lineups.at(static_cast<std::size_t>(Club(team).LineupIndex)); }
}  // namespace

TEST(LineupPlay, TheShirtsBecomeTodaysLineupWithTheKeeperInTheLastSlot) {
    BuildLineupWorld();
    // Both marks are set for the whole squad, so a player left out today shows whether the old
    // values are cleared.
    for (int32_t p = 1; p <= 22; ++p) {
        PlayerAt(p).OnPitch = 1;  // all of them played the last match
        PlayerAt(p).LineupStatus = 1;
    }
    // Player 14 is neither a starter nor a substitute here, so his mark can disappear only if the
    // whole squad is cleared.
    PlayerAt(14).NewArrival = 1;
    // Any value but 0 would do: playing the line-up has to set the section back to 0.
    RoundSection = 3;
    // The substitutes leave gaps at shirts 13, 14, 16 and 17. The stored bench closes them and
    // holds 2, 12 and 22 in places 1 to 3.
    LineupSheet sheet = Eleven({{12, 2}, {15, 12}, {18, 22}});
    DropShirtOnShirt(sheet, 2, 1);  // an outfield player in goal, the keeper up front
    ASSERT_TRUE(PlayLineup(sheet).Done);
    const TLineup &l = TodaysLineup(HumanClub);
    // The shirt decides who keeps goal, not the player's own position. Shirt 1 goes to the last
    // slot and shirts 2 to 11 go to slots 1 to 10, so player 19 is stored as keeper and keeper 1
    // lands in slot 1 with the square of shirt 2.
    EXPECT_EQ(l.Players[GoalkeeperSlot], 19);
    EXPECT_EQ(l.Positions[GoalkeeperSlot], GoalkeeperPositionCode);
    EXPECT_EQ(l.Players[1], 1);
    EXPECT_EQ(l.Positions[1], 22);
    for (int shirt = 3; shirt <= LastStarterShirt; ++shirt) {
        EXPECT_EQ(l.Players[shirt - 1], sheet.Slots[shirt].Player);
        EXPECT_EQ(l.Positions[shirt - 1], sheet.Slots[shirt].Position);
    }
    // Free bench places are stored as 0, not as the -1 that the sheet uses for an empty shirt.
    const int32_t bench[] = {2, 12, 22, 0, 0, 0, 0};
    for (int place = 1; place <= BenchSize; ++place) EXPECT_EQ(l.Bench[place], bench[place - 1]) << place;
    for (int32_t p = 1; p <= 22; ++p) {
        const bool starter = IsStarterShirt(FindSlotOfPlayer(sheet, p));
        const bool substitute = p == 2 || p == 12 || p == 22;
        EXPECT_EQ(PlayerAt(p).OnPitch, starter ? 1 : 0) << p;
        // A starter is known by OnPitch, so his status is 0, the same as for a man left out; a
        // substitute has 2.
        EXPECT_EQ(PlayerAt(p).LineupStatus, substitute ? 2 : 0) << p;
        EXPECT_EQ(PlayerAt(p).NewArrival, 0) << p;
    }
    EXPECT_EQ(Club(HumanClub).AvailablePlayers, 22);
    EXPECT_GT(l.Goalkeeper, 0) << "zone strengths computed";
    EXPECT_EQ(RoundSection, 0);
}

// The order matters: the line-up is stored before the empty shirt is noticed. The refusal
// therefore leaves a saved row with -1 in goal, so the coach's work is kept, but no line-up for
// today.
TEST(LineupPlay, AnEmptyStarterShirtIsRefusedAndTheLineupStoredFirstWhenKept) {
    BuildLineupWorld();
    GameState.KeepLineup = 1;
    LineupSheet sheet = Eleven();
    sheet.Slots[1].Player = -1;
    const CommandResult result = PlayLineup(sheet);
    EXPECT_FALSE(result.Done);
    EXPECT_EQ(result.Text, MissingStarterText);
    EXPECT_TRUE(Lineups.empty());
    const TSavedLineup *saved = FindSavedLineup(HumanClub);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Players[1], -1);
    EXPECT_EQ(saved->Players[2], 19);
}

// Player 13 starts on shirt 4 in each row. The limit lies between 14 and 15: at 14 his morale
// drops from 2 to 1, he is marked as tired and his club gets one mail about him. Being tireless or
// playing for the national team cancels all three effects.
TEST(LineupPlay, ATiredStarterLosesHisMoraleUnlessTirelessOrWithTheNationalTeam) {
    struct Case {
        const char *what;
        int32_t energy, characteristic;
        bool national;
        bool tired;
    };
    const Case cases[] = {
        {"energy 14", 14, 3, false, true},
        {"energy 15", 15, 3, false, false},
        {"energy 10, tireless", 10, TirelessCharacteristic, false, false},
        {"energy 5 with the national team", 5, 3, true, false},
    };
    for (const Case &c : cases) {
        BuildLineupWorld();
        PlayerAt(13).Energy = c.energy;
        PlayerAt(13).Characteristic1 = c.characteristic;
        LineupSheet sheet = Eleven({}, c.national);
        ASSERT_TRUE(PlayLineup(sheet).Done) << c.what;
        EXPECT_EQ(PlayerAt(13).Morale, c.tired ? 1 : 2) << c.what;
        EXPECT_EQ(PlayerAt(13).Tired, c.tired ? 1 : 0) << c.what;
        EXPECT_EQ(Mails.size(), c.tired ? 1u : 0u) << c.what;
        if (c.tired) {
            EXPECT_EQ(Mails[0].Team, HumanClub);
            EXPECT_EQ(Mails[0].Param1, 13);
        }
    }
}

TEST(TurnHandover, ThePlayGoesToTheNextCoachWhoseClubPlaysElseToTheRound) {
    struct Case {
        const char *what;
        int32_t kind;
        int humanClubs;       // clubs 0.. of the world that human coaches run, in turn order
        int32_t secondPlays;  // whether the second human club takes part today
        ScreenId next;
        // This is checked just when another coach is next; the rows that go to the round carry -1.
        int32_t team;
        int32_t roundSection;
    };
    const Case cases[] = {
        {"one coach, league day", 1, 1, 1, ScreenId::RoundScreen, -1, 0},
        {"two coaches, league day", 1, 2, 1, ScreenId::MainWindow, 1, -5},
        {"cup day, the second club is out of the cup", 2, 2, 0, ScreenId::RoundScreen, -1, 0},
        {"cup day, both in the cup", 2, 2, 1, ScreenId::MainWindow, 1, -5},
        {"continental day: the round starts with zone 1", 4, 2, 0, ScreenId::RoundScreen, -1, 1},
        {"friendly day: no friendly of the second club today", 0, 2, 0, ScreenId::RoundScreen, -1, 0},
        {"friendly day: both have one", 0, 2, 1, ScreenId::MainWindow, 1, -5},
    };
    for (const Case &c : cases) {
        BuildLineupWorld();
        // A third club, run by the computer, for the friendlies.
        Teams.push_back(Club(1));
        // Coaches and finances are lists beside the clubs with the same index, so they must grow
        // together with Teams.
        Coaches.push_back(TCoach{});
        Finances.push_back(TFinance{});
        AddStandardSquad(2, 50);
        GameState.ClubCount = 3;
        // The index -1 stands for no line-up yet, so a value of 0 or more at the end shows that
        // the computer has picked one for this club.
        Club(2).LineupIndex = -1;
        GameState.CurrentKind = c.kind;
        GameState.CupPhase = 2;
        GameState.HumanCount = c.humanClubs;
        // The list of human clubs is read from index 1 in turn order, and -1 marks that there is
        // no second one.
        GameState.HumanTeams[2] = c.humanClubs > 1 ? 1 : -1;
        if (c.humanClubs > 1) MakeHuman(1);
        Club(0).InNationalCup = Club(0).InContinentalCup1 = 1;
        Club(1).InNationalCup = Club(1).InContinentalCup1 = static_cast<uint8_t>(c.secondPlays);
        // Club 0 meets the second human club or, when that one is not to play, the computer's club
        // 2. The friendly without the second coach is therefore also the one that needs a line-up
        // from the computer.
        Friendlies.push_back({0, c.secondPlays ? 1 : 2, 0, {}, WorldDate});
        // The value -5 is no real section. It must survive while another coach is still to come,
        // and be replaced by 0, or by 1 on a continental day, once the round begins.
        RoundSection = -5;
        ASSERT_TRUE(StartFirstManagerTurn()) << c.what;
        EXPECT_EQ(TurnPosition, 1) << c.what;
        const ScreenRequest next = HandOverAfterLineup(false);
        EXPECT_EQ(next.Screen, c.next) << c.what;
        EXPECT_EQ(RoundSection, c.roundSection) << c.what;
        if (c.next == ScreenId::MainWindow) {
            EXPECT_EQ(next.Team, c.team) << c.what;
            EXPECT_EQ(GameState.CurrentClub, c.team) << c.what;
            EXPECT_TRUE(Lineups.empty()) << c.what << ": the computer waits for the last coach";
            // The second coach finishes his turn too. Nobody follows him, so this hand-over must
            // open the round.
            EXPECT_EQ(HandOverAfterLineup(false).Screen, ScreenId::RoundScreen) << c.what;
        }
        // Club 2 certainly plays on a league day, and on a friendly day when it is club 0's
        // opponent. On the other days nothing is claimed about its line-up.
        const bool computerPlays = c.kind == 1 || (c.kind == 0 && !c.secondPlays);
        if (computerPlays) {
            EXPECT_GE(Club(2).LineupIndex, 0) << c.what << ": the computer's line-ups are picked";
        }
    }
}

TEST(TurnHandover, NationalTeamsTakeTheirTurnsWhileStillInTheTournament) {
    // With the second team still in, two hand-overs are needed to reach the round. Once it is out,
    // its turn is passed over and the first hand-over leads there directly.
    for (bool secondStillIn : {true, false}) {
        BuildLineupWorld();
        GameState.CurrentKind = 7;
        GameState.NationalHumanCount = 2;
        GameState.HumanNationalTeams[1] = 0;
        GameState.HumanNationalTeams[2] = 1;
        Club(0).InNationalTeamTournament = 1;
        Club(1).InNationalTeamTournament = secondStillIn ? 1 : 0;
        // A value other than 0 shows that this path does not reset the section, unlike the
        // hand-over between clubs.
        RoundSection = 2;
        ASSERT_TRUE(StartFirstNationalTeamTurn());
        EXPECT_EQ(GameState.CurrentNationalTeam, 0);
        ScreenRequest next = HandOverAfterLineup(true);
        if (secondStillIn) {
            EXPECT_EQ(next.Screen, ScreenId::NationalTeamWindow);
            EXPECT_EQ(next.Team, 1);
            EXPECT_EQ(GameState.CurrentNationalTeam, 1);
            next = HandOverAfterLineup(true);
        }
        EXPECT_EQ(next.Screen, ScreenId::RoundScreen) << secondStillIn;
        EXPECT_EQ(RoundSection, 2) << "the national-team window leaves the section alone";
    }
}
