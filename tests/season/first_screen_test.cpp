// The screen a new game opens on.
#include <gtest/gtest.h>

#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/new_game.h"
#include "state/tables.h"

namespace {
// Two countries in 10-club divisions with the cups on, on the first cup day; a human club in the
// first. `cupsWithFirstRound` lists the leagues whose cup starts with a first round.
void CupDay(std::initializer_list<int> cupsWithFirstRound) {
    ResetGame();
    GameState.LeagueFormat = TenClubDivisions;
    GameState.NationalCupsOn = 1;
    GameState.Season = 1;
    BuildSeasonCalendar();
    GameState.CupPhase = 1;
    GameState.CurrentDay = 34;
    GameState.CurrentKind = Calendar[34].Kind;
    for (int country : {29, 97}) {
        TLeague league{};
        league.Country = country;
        Leagues.push_back(league);
    }
    Leagues[0].HasHumanClub = 1;
    for (int league : cupsWithFirstRound) AddFixture(-1, -1, 1, 2, league, 1, 31, Calendar[34].Date);
    AddFixture(-1, -1, 2, 2, 0, 1, 15, Calendar[37].Date);
}
}  // namespace

TEST(FirstScreen, ALeagueDayOpensTheMainWindow) {
    ResetGame();
    GameState.LeagueFormat = TwentyClubDivisions;
    GameState.Season = 1;
    BuildSeasonCalendar();
    GameState.CurrentDay = 36;
    GameState.CurrentKind = 1;
    GameState.CurrentClub = 4;
    const ScreenRequest request = FirstScreenRequest();
    EXPECT_EQ(request.Screen, ScreenId::MainWindow);
    EXPECT_EQ(request.Team, 4);
    EXPECT_EQ(GameState.CurrentDay, 36);
    EXPECT_TRUE(SkipTurnEvents);
}

TEST(FirstScreen, ACupDayOpensWhereSomebodyHasAFirstRoundMatch) {
    struct Case {
        std::initializer_list<int> firstRounds;
        ScreenId screen;
        int day, kind, phase;
    };
    const Case cases[] = {
        {{0}, ScreenId::MainWindow, 34, 2, 1},       // the human club's country plays the first round
        {{0, 1}, ScreenId::MainWindow, 34, 2, 1},
        {{1}, ScreenId::RoundScreen, 34, 2, 1},      // only another country: played without a turn
        {{}, ScreenId::MainWindow, 45, 1, 2},        // nobody: the cups start at phase 2, the league begins
    };
    for (const Case &c : cases) {
        CupDay(c.firstRounds);
        RoundSection = 5;
        int lineupPicks = 0;
        WorldBuildHooks hooks;
        hooks.SelectComputerLineups = [&lineupPicks] { ++lineupPicks; };
        const ScreenRequest request = FirstScreenRequest(hooks);
        EXPECT_EQ(request.Screen, c.screen) << "day " << c.day;
        EXPECT_EQ(GameState.CurrentDay, c.day);
        EXPECT_EQ(GameState.CurrentKind, c.kind);
        EXPECT_EQ(GameState.CupPhase, c.phase);
        EXPECT_EQ(lineupPicks, c.screen == ScreenId::RoundScreen ? 1 : 0);
        if (c.screen == ScreenId::RoundScreen) {
            EXPECT_EQ(RoundSection, 0);
        }
    }
}
