// The main window's day: the hot seat's order of turns, the first turn after a load or a new game,
// the autosave, and a resignation in the middle of the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "flow/main_window_commands.h"
#include "flow/main_window_day.h"
#include "flow/save_game.h"
#include "flow/save_prompts.h"
#include "match/manager_turn.h"
#include "match/turn_handover.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/recording_career_port.h"
#include "support/saves_folder_test.h"

namespace {
constexpr int WorldTournamentSeason = 5;  // 2014: the world tournament's year

// A league of 20 clubs (0..19), each with a coach, free coaches to follow a human one, and a human
// coach at each of the clubs given, which HumanTeams holds in ascending order.
void BuildHotSeatWorld(const std::vector<int> &humanClubs, int kind) {
    StartCareerWorld(2, WorldTournamentSeason);
    AddCareerCountry(SouthAmericanCountry, 1);
    for (int k = 0; k < 6; ++k) AddFreeCoach(SouthAmericanCountry, 1);
    for (int club : humanClubs) AddHumanCoachAt(club);
    GameState.CurrentKind = kind;
    GameState.CupPhase = 2;
    // Autosaving starts switched off so that the turns write no file. Tests that need it switch it
    // on after this call.
    GameState.AutoSave = 0;
    // A world the load accepts back.
    GameState.FormatTag = 10;
    Players[0].Team = -1;
    // The mail counts of the tests must hold only what the turns themselves bring.
    Mails.clear();
}

int MailsTo(int club) {
    return static_cast<int>(std::count_if(Mails.begin(), Mails.end(), [club](const TMail &m) { return m.Team == club; }));
}

// Plays the day's turns as the coaches do: the opening, then each Play and line-up until the round
// screen. The clubs whose turn it was, in order; each turn's coach is his club's.
std::vector<int> PlayTheDay(ScreenRequest &last, int resignAtTurn = 0) {
    std::vector<int> turns;
    // The opening either gives the turn to the first coach who plays today or asks for the round
    // screen, in which case no turn is recorded.
    MainWindowOpening opening = OpenMainWindowDay();
    last = opening.Next;
    if (last.Screen == ScreenId::RoundScreen) return turns;
    // Only the first turn needs this call. The later coaches get their events while the turn is
    // handed over to them.
    RunFirstTurnEvents();
    // The longest case has six turns, so twelve passes are ample, and a handover that never ends
    // shows up as a failure instead of a hanging test.
    for (int guard = 0; guard < 12; ++guard) {
        const int club = GameState.CurrentClub;
        turns.push_back(club);
        EXPECT_EQ(GameState.CurrentCoach, Teams[static_cast<std::size_t>(club)].Coach);
        // The turn is already in the list, so its size is the 1-based number of this turn. The
        // default of 0 never matches, as the size is at least 1 here.
        if (static_cast<int>(turns.size()) == resignAtTurn) {
            // A resignation hands the turn over itself: neither Play nor the line-up follows it.
            last = RunMainCommand(MainCommand::Resign).HandOver;
        } else {
            EXPECT_EQ(PressPlay().Screen, ScreenId::Lineup);
            last = HandOverAfterLineup(false);
        }
        if (last.Screen != ScreenId::MainWindow) return turns;
        // The request and the global state must agree on whose turn comes next, or the window
        // would open on another club.
        EXPECT_EQ(last.Team, GameState.CurrentClub);
    }
    ADD_FAILURE() << "the day never reached the round screen";
    return turns;
}
}  // namespace

TEST(HotSeat, EachCoachWhoseClubPlaysHasOneTurnInHumanTeamsOrderThenTheRoundOpens) {
    struct Case {
        const char *what;
        std::vector<int> humans;
        int kind;
        std::vector<int> inCompetition;  // clubs still in today's cup
        int resignAtTurn;                // the coach of this turn (1-based) resigns instead of playing
        std::vector<int> turns;
        int humansLeft;
    };
    // The first rows give the clubs out of order to show that turns follow ascending club numbers:
    // {12, 3, 8} plays as 3, 8, 12. The resignation rows take a coach out while the day is walked
    // through. When 8 leaves {3, 8, 12}, club 12 moves up a place, and stepping on by one position
    // regardless would pass it over.
    const std::vector<Case> cases = {
        {"one coach, league day", {7}, 1, {}, 0, {7}, 1},
        {"three coaches, league day", {12, 3, 8}, 1, {}, 0, {3, 8, 12}, 3},
        {"six coaches, league day", {5, 0, 19, 2, 11, 6}, 1, {}, 0, {0, 2, 5, 6, 11, 19}, 6},
        {"cup day: only the second and the fourth are still in", {1, 4, 9, 15}, 2, {4, 15}, 0, {4, 15}, 4},
        {"cup day: only the first is still in", {1, 4, 9}, 2, {1}, 0, {1}, 3},
        {"continental day: only the last plays", {2, 6}, 4, {6}, 0, {6}, 2},
        {"cup day: nobody's club plays, the round opens at once", {1, 4}, 2, {}, 0, {}, 2},
        {"the second of three resigns: the third follows him", {3, 8, 12}, 1, {}, 2, {3, 8, 12}, 2},
        {"the first of two resigns", {3, 8}, 1, {}, 1, {3, 8}, 1},
        {"the last of three resigns: the round follows", {3, 8, 12}, 1, {}, 3, {3, 8, 12}, 2},
        {"the only coach resigns", {7}, 1, {}, 1, {7}, 0},
        {"six coaches, the sixth resigns", {0, 2, 5, 6, 11, 19}, 1, {}, 6, {0, 2, 5, 6, 11, 19}, 5},
    };
    for (const Case &c : cases) {
        BuildHotSeatWorld(c.humans, c.kind);
        for (int club : c.inCompetition) {
            // Both marks are set so that one list of clubs serves the cup days and the continental
            // day alike. On a league day every human club plays, whatever its marks.
            Teams[static_cast<std::size_t>(club)].InNationalCup = 1;
            Teams[static_cast<std::size_t>(club)].InContinentalCup1 = 1;
        }
        // With no club set beforehand, the check below can tell that a day without turns left the
        // current club alone.
        GameState.CurrentClub = -1;
        ScopedCareerPort port;
        ScreenRequest last;
        EXPECT_EQ(PlayTheDay(last, c.resignAtTurn), c.turns) << c.what;
        EXPECT_EQ(last.Screen, ScreenId::RoundScreen) << c.what;
        // A continental day, kind 4, opens the round screen on section 1, and the other kinds open
        // it on section 0.
        EXPECT_EQ(RoundSection, c.kind == 4 ? 1 : 0) << c.what;
        EXPECT_EQ(GameState.HumanCount, c.humansLeft) << c.what;
        // A resignation shortens the list of humans, so the position must not point past its new
        // end. The lower bound of 1 covers the only coach resigning, which leaves a count of 0.
        EXPECT_LE(TurnPosition, std::max(GameState.HumanCount, 1)) << c.what;
        if (c.turns.empty()) {
            EXPECT_EQ(GameState.CurrentClub, -1) << c.what << ": nobody's turn";
        }
        if (c.resignAtTurn > 0) {
            // Exactly one dismissal is reported, for the club whose turn it was: resigning at turn
            // 2 of {3, 8, 12} names turns[1], club 8. The size is asserted first because the next
            // lines read element 0.
            ASSERT_EQ(port->dismissals.size(), 1u) << c.what;
            EXPECT_EQ(port->dismissals[0].Club, c.turns[static_cast<std::size_t>(c.resignAtTurn - 1)]) << c.what;
            EXPECT_EQ(port->dismissals[0].ReasonText, 420) << c.what;
        }
    }
}

TEST(HotSeat, AResignationTheCoachTakesBackChangesNothing) {
    BuildHotSeatWorld({3, 8}, 1);
    auto answers = std::make_shared<AutomaticInteraction>();
    // The coach answers no when asked to confirm, so the command must stop before it touches any
    // state.
    answers->confirmAnswer = false;
    const auto previous = InstallUserPort(answers);
    OpenMainWindowDay();
    const MainCommandAnswer answer = RunMainCommand(MainCommand::Resign);
    InstallUserPort(previous);
    EXPECT_FALSE(answer.Result.Done);
    // No screen in HandOver means that the same coach stays at his window. Club 3 therefore keeps
    // the first position of two.
    EXPECT_EQ(answer.HandOver.Screen, ScreenId::None);
    EXPECT_EQ(GameState.HumanCount, 2);
    EXPECT_EQ(GameState.CurrentClub, 3);
    EXPECT_EQ(TurnPosition, 1);
}

// Gives each test a saves folder and a save dialog that answers from a script. The ports and flags
// are global, so whatever a test installs or sets has to be put back afterwards.
class MainWindowOpeningTest : public SavesFolderTest {
protected:
    void SetUp() override {
        SavesFolderTest::SetUp();
        previousSavePort = InstallSavePort(savePrompts);
    }
    void TearDown() override {
        InstallSavePort(previousSavePort);
        // A test that ends early may leave this flag set, and the next test's first window would
        // then pass for that of a new game.
        NewGameWindowPending = false;
        SavesFolderTest::TearDown();
    }

    std::shared_ptr<AutomaticSavePrompts> savePrompts = std::make_shared<AutomaticSavePrompts>();
    std::shared_ptr<SavePrompts> previousSavePort;
};

TEST_F(MainWindowOpeningTest, TheFirstTurnAfterALoadHasNoEventsAndNoAutosaveTheSecondCoachHasBoth) {
    enum class Entry { NextDay, Load, NewGame };
    struct Case {
        const char *what;
        Entry entry;
        // This is only about the opening: in all three cases the second coach gets his mail.
        bool firstGetsStartEvents;  // the world tournament's mail stands for the turn start's events
        bool openingSaves;
        bool skipAfterOpening;      // the timer's events are left out while it stays set
    };
    const Case cases[] = {
        {"a day after the results", Entry::NextDay, true, true, false},
        {"the first window after a load", Entry::Load, false, false, true},
        {"the first window of a new game", Entry::NewGame, false, false, false},
    };
    for (const Case &c : cases) {
        BuildHotSeatWorld({3, 8}, 1);
        // Together with the season chosen by BuildHotSeatWorld, these values bring the world
        // tournament's mail, which the test counts.
        GameState.WorldCupOn = 1;
        GameState.LeagueRound = 5;
        GameState.LeagueTurn = 1;
        savePrompts->scriptedSaveName = "day.s10";
        // The load case goes through a real save and load, so the flags it starts with are those
        // the load itself leaves behind.
        if (c.entry == Entry::Load) {
            ASSERT_TRUE(SaveGame()) << c.what;
            ASSERT_EQ(LoadSavedGame("day.s10"), LoadOutcome::Loaded) << c.what;
            ASSERT_EQ(ScreenAfterLoad().Screen, ScreenId::MainWindow) << c.what;
        }
        if (c.entry == Entry::NewGame) {
            // No game is built here, so the two flags of a new game's first window are set by
            // hand.
            SkipTurnEvents = true;
            NewGameWindowPending = true;
        }
        // The load case has just written this very file, which would otherwise pass for an
        // autosave. Where there is no file, remove does nothing.
        std::filesystem::remove(root.Path() / "sav" / "day.s10");
        // This has to come after the load, which brings back the saved state with autosaving off.
        // Setting 2 saves at every opening.
        GameState.AutoSave = 2;
        Mails.clear();

        const MainWindowOpening opening = OpenMainWindowDay();
        EXPECT_EQ(opening.Next.Screen, ScreenId::None) << c.what;
        EXPECT_EQ(GameState.CurrentClub, 3) << c.what;
        EXPECT_EQ(MailsTo(3), c.firstGetsStartEvents ? 1 : 0) << c.what;
        EXPECT_EQ(TurnStartEventsRan(), c.firstGetsStartEvents) << c.what;
        EXPECT_EQ(opening.Autosaved, c.openingSaves) << c.what;
        EXPECT_EQ(std::filesystem::exists(root.Path() / "sav" / "day.s10"), c.openingSaves) << c.what;
        // After a load the flag outlives the opening and is cleared by the first turn's timer,
        // while a new game's opening uses it up at once.
        EXPECT_EQ(SkipTurnEvents, c.skipAfterOpening) << c.what;
        // The call reports true even when the events are skipped, because it tells that the
        // timer's turn has come, not that events took place.
        EXPECT_TRUE(RunFirstTurnEvents()) << c.what;
        EXPECT_FALSE(RunFirstTurnEvents()) << c.what << ": the timer runs them once";
        EXPECT_FALSE(SkipTurnEvents) << c.what;

        // The second coach of the day gets every event of his turn start.
        EXPECT_EQ(PressPlay().Team, 3) << c.what;
        EXPECT_TRUE(std::filesystem::exists(root.Path() / "sav" / "day.s10")) << c.what << ": Play saves";
        // Play has written a save in each case, so the count starts again even where the opening
        // saved nothing.
        EXPECT_EQ(AutosaveCounter, 0) << c.what;
        const ScreenRequest next = HandOverAfterLineup(false);
        EXPECT_EQ(next.Screen, ScreenId::MainWindow) << c.what;
        EXPECT_EQ(GameState.CurrentClub, 8) << c.what;
        EXPECT_EQ(MailsTo(8), 1) << c.what;
        EXPECT_TRUE(TurnStartEventsRan()) << c.what;
    }
}

TEST_F(MainWindowOpeningTest, TheAutosaveCountsOpeningsAndRestartsOnlyWhenASaveWasWritten) {
    struct Case {
        const char *what;
        int setting;
        const char *name;  // the name the save dialog is given; empty: none
        int openings;
        int savesWritten;
        int counterAfter;
    };
    // With setting 1 the count runs 1, 2, 3, saves and returns to 0, and the fourth opening leaves
    // it at 1. Without a name the third opening writes nothing, so the count runs on to 4. Setting
    // 2 saves each time and ends at 0.
    const Case cases[] = {
        {"never", 0, "auto.s10", 4, 0, 4},
        {"every third opening", 1, "auto.s10", 4, 1, 1},
        {"every third opening, no name given: nothing written, the count goes on", 1, "", 4, 0, 4},
        {"every opening", 2, "auto.s10", 3, 3, 0},
        {"a setting of 3 behaves as never", 3, "auto.s10", 3, 0, 3},
    };
    for (const Case &c : cases) {
        BuildHotSeatWorld({3}, 1);
        GameState.AutoSave = c.setting;
        savePrompts->scriptedSaveName = c.name;
        // The counter is not part of the world built above, so it would carry over from the case
        // before.
        AutosaveCounter = 0;
        int written = 0;
        for (int k = 0; k < c.openings; ++k) {
            const MainWindowOpening opening = OpenMainWindowDay();
            if (opening.Autosaved) ++written;
        }
        EXPECT_EQ(written, c.savesWritten) << c.what;
        EXPECT_EQ(AutosaveCounter, c.counterAfter) << c.what;
    }
}

TEST_F(MainWindowOpeningTest, ALoadOpensTheScreenOfTheSavedDay) {
    BuildHotSeatWorld({3, 8}, 2);
    // Of the two human clubs only 8 is still in the cup, so the saved cup day has one turn to
    // play.
    Teams[8].InNationalCup = 1;
    savePrompts->scriptedSaveName = "cup.s10";
    ASSERT_TRUE(SaveGame());
    ASSERT_EQ(LoadSavedGame("cup.s10"), LoadOutcome::Loaded);
    const int clubBefore = GameState.CurrentClub;
    ScreenRequest first = ScreenAfterLoad();
    EXPECT_EQ(first.Screen, ScreenId::MainWindow);
    EXPECT_EQ(GameState.CurrentClub, clubBefore) << "the window chooses the day's first coach itself";

    // The answer follows the marks as they stand at the call: with club 8 out as well, the same
    // loaded day goes straight to the round.
    Teams[8].InNationalCup = 0;
    first = ScreenAfterLoad();
    EXPECT_EQ(first.Screen, ScreenId::RoundScreen) << "nobody's club plays the saved day";
}
