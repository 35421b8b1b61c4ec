// Continue after a day with play: the screen each kind of next day opens, the latches that make a
// step run once, and a headless season walked through the day cycle alone.
#include <gtest/gtest.h>

#include "flow/day_cycle.h"
#include "flow/results_view.h"
#include "flow/new_season_first_day.h"
#include "match/match_day.h"
#include "season/season_rollover.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
int FirstDayOfKind(int kind) {
    for (int day = 2; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == kind) return day;
    return -1;
}

// The calendar stands on the day before `day` after a day of `playedKind`.
void StandBefore(int day, int playedKind) {
    GameState.CurrentDay = day - 1;
    GameState.CurrentKind = playedKind;
    // Keep the one-off steps of the second half and of a tournament's first day out of the way.
    GameState.MidSeasonValuesDone = 1;
    GameState.NationalTournamentStarted = 1;
}

void SetSquadSize(int club, int size) { Teams[static_cast<std::size_t>(club)].SquadSize = size; }

struct RoutingCase {
    const char *Name;
    int NextKind;
    bool HumanClub;
    ScreenId Screen;
    int RoundSection;  // -1: not looked at
    bool HumanNationalTeam = false;
};

// A national team of the tournament gets a human coach; returns it.
int MakeHumanNationalTeam() {
    for (int team = GameState.ClubCount + GameState.ForeignClubCount; team < static_cast<int>(Teams.size()); ++team)
        if (Teams[static_cast<std::size_t>(team)].InNationalTeamTournament) {
            GameState.NationalHumanCount = 1;
            GameState.HumanNationalTeams[1] = team;
            return team;
        }
    return -1;
}

TEST(DayCycle, EachKindOfNextDayOpensItsScreen) {
    const RoutingCase cases[] = {
        {"league without humans", 1, false, ScreenId::RoundScreen, 0},
        {"league with a full human squad", 1, true, ScreenId::MainWindow, -1},
        {"continental without humans", 4, false, ScreenId::RoundScreen, 1},
        {"continental 2 without humans", 6, false, ScreenId::RoundScreen, 1},
        {"national cup without humans", 2, false, ScreenId::RoundScreen, 0},
        {"world tournament without human national teams", 7, true, ScreenId::RoundScreen, 0},
        {"world tournament with a human national team", 7, false, ScreenId::NationalTeamWindow, -1, true},
    };
    for (const RoutingCase &c : cases) {
        SCOPED_TRACE(c.Name);
        StartMatchDaySeason(11);
        const int club = ClubsOfCountry(29).front();
        if (c.HumanClub) {
            MakeHumanClub(club);
            SetSquadSize(club, 25);
        }
        const int nationalTeam = c.HumanNationalTeam ? MakeHumanNationalTeam() : -1;
        const int day = FirstDayOfKind(c.NextKind);
        ASSERT_GT(day, 0);
        StandBefore(day, 2);
        const ScreenRequest next = ContinueAfterDay();
        if (c.HumanNationalTeam) {
            ASSERT_GE(nationalTeam, 0);
            EXPECT_EQ(next.Team, nationalTeam);
            EXPECT_EQ(GameState.CallUpChecked, 1) << "the call-ups are asked once per tournament";
        }
        EXPECT_EQ(next.Screen, c.Screen);
        EXPECT_EQ(GameState.CurrentDay, day);
        EXPECT_EQ(GameState.CurrentKind, c.NextKind);
        if (c.RoundSection >= 0) { EXPECT_EQ(RoundSection, c.RoundSection); }
        if (c.Screen == ScreenId::RoundScreen) { EXPECT_FALSE(Lineups.empty()) << "the computer's line-ups are built"; }
    }
}

TEST(DayCycle, TheLastDayWithPlayOpensTheSeasonSummary) {
    StartMatchDaySeason(12);
    StandBefore(CalendarDays + 1, 1);
    GameState.CurrentDay = CalendarDays;
    EXPECT_EQ(ContinueAfterDay().Screen, ScreenId::SeasonSummary);
    EXPECT_EQ(GameState.CurrentKind, -1);
}

// Only a human squad below 25 players can meet the auction, and then not always.
TEST(DayCycle, TheAuctionOpensOnlyForAShortHumanSquad) {
    for (int size : {24, 25}) {
        SCOPED_TRACE(size);
        int auctions = 0, mainWindows = 0;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            StartMatchDaySeason(seed);
            const int club = ClubsOfCountry(29).front();
            MakeHumanClub(club);
            SetSquadSize(club, size);
            StandBefore(FirstDayOfKind(1), 2);
            const ScreenRequest next = ContinueAfterDay();
            if (next.Screen == ScreenId::Auction) {
                ++auctions;
                EXPECT_GT(AuctionsLeft, 0);
                EXPECT_EQ(AuctionPlayer, -1);
            }
            if (next.Screen == ScreenId::MainWindow) ++mainWindows;
        }
        EXPECT_EQ(auctions + mainWindows, 12);
        if (size == 25) { EXPECT_EQ(auctions, 0); }
        if (size == 24) {
            EXPECT_GT(auctions, 0);
            EXPECT_GT(mainWindows, 0);
        }
    }
}

// A club nobody manages has no turn: its works finish when the day they are due comes; a human
// club's wait for its turn.
TEST(DayCycle, TheDayAdvanceFinishesTheDueWorksOfClubsNobodyManages) {
    StartMatchDaySeason(14);
    const std::vector<int> clubs = ClubsOfCountry(29);
    const int computer = clubs[0], human = clubs[1];
    MakeHumanClub(human);
    const int day = FirstDayOfKind(1);
    StandBefore(day, 2);
    for (int club : {computer, human}) {
        TStadiumExpansion order{};
        order.Team = club;
        order.ReadyDate = Calendar[day].Date;
        order.AddedSeats[3] = 900;
        order.Pending = 1;
        StadiumExpansions.push_back(order);
    }
    const int32_t computerSeats = Teams[static_cast<std::size_t>(computer)].Capacity[3];
    const int32_t humanSeats = Teams[static_cast<std::size_t>(human)].Capacity[3];
    ContinueAfterDay();
    ASSERT_EQ(GameState.CurrentDay, day);
    EXPECT_EQ(Teams[static_cast<std::size_t>(computer)].Capacity[3], computerSeats + 900);
    EXPECT_EQ(StadiumExpansions[0].Pending, 0);
    EXPECT_EQ(Teams[static_cast<std::size_t>(human)].Capacity[3], humanSeats);
    EXPECT_EQ(StadiumExpansions[1].Pending, 1);
}

TEST(DayCycle, MarketValuesAreRecomputedOnceAtTheLeaguesSecondHalf) {
    StartMatchDaySeason(13);
    StandBefore(FirstDayOfKind(1), 2);
    GameState.MidSeasonValuesDone = 0;
    GameState.LeagueRound = 1;
    GameState.LeagueTurn = 2;
    Players[1].MarketValue = 1;
    ContinueAfterDay();
    EXPECT_EQ(GameState.MidSeasonValuesDone, 1);
    EXPECT_NE(Players[1].MarketValue, 1);
    Players[1].MarketValue = 1;
    GameState.CurrentDay -= 1;
    ContinueAfterDay();
    EXPECT_EQ(Players[1].MarketValue, 1);
}

TEST(DayCycle, ComputerTransferCountsFollowTheFormatAndTheDay) {
    struct Case {
        int Format, Day, Season, R, R2, G, H;
    };
    const Case cases[] = {
        {4, 59, 1, 0, 0, 3, 4},  {4, 60, 1, 0, 0, 1, 2},  {4, 92, 1, 0, 0, 1, 2},  {4, 93, 1, 2, 1, 3, 2},
        {4, 102, 1, 1, 0, 4, 3}, {2, 62, 1, 0, 0, 3, 4},  {2, 63, 1, 0, 0, 1, 2},  {2, 120, 1, 2, 0, 2, 0},
        {2, 136, 1, 0, 1, 2, 3}, {3, 10, 1, 0, 0, 2, 2},  {2, 62, 6, 0, 0, 6, 7},  {2, 62, 5, 0, 0, 3, 4},
    };
    for (const Case &c : cases) {
        const ComputerTransferCounts counts = ComputerTransfersAfterLeagueRound(c.Format, c.Day, c.Season, c.R, c.R2);
        EXPECT_EQ(counts.AnyCountry, c.G) << c.Format << " day " << c.Day << " season " << c.Season;
        EXPECT_EQ(counts.HomeCountry, c.H) << c.Format << " day " << c.Day << " season " << c.Season;
    }
}

// A season played with nothing but the match day and Continue reaches its summary, then the next
// season's first day.
TEST(DayCycle, AHeadlessSeasonRunsThroughTheDayCycle) {
    StartMatchDaySeason(14);
    GameState.CurrentKind = 0;
    ScreenRequest next = ContinueAfterDay();
    int days = 0;
    while (next.Screen != ScreenId::SeasonSummary && days < CalendarDays) {
        BuildTodaysComputerLineups();
        PlayMatchDayAtOnce();
        SettleTablesOfTheDay();  // as the results screen opens
        next = ContinueAfterDay();
        ++days;
    }
    ASSERT_EQ(next.Screen, ScreenId::SeasonSummary);
    EXPECT_GT(days, 40);
    const int season = GameState.Season;
    StartNewSeason();
    EXPECT_EQ(GameState.Season, season + 1);
    next = OpenFirstDayOfNewSeason();
    EXPECT_NE(next.Screen, ScreenId::None);
    EXPECT_GT(GameState.CurrentDay, 1);
}

// Three seasons in a row, each day played at once and ended by Continue: every season reaches its
// summary and the next one starts on a day with play.
TEST(DayCycle, SeasonsFollowOneAnotherThroughTheDayCycle) {
    StartMatchDaySeason(15);
    GameState.CurrentKind = 0;
    ScreenRequest next = ContinueAfterDay();
    const int first = GameState.Season;
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(GameState.Season);
        int days = 0;
        while (next.Screen != ScreenId::SeasonSummary && days <= CalendarDays) {
            ASSERT_EQ(next.Screen, ScreenId::RoundScreen) << "nobody human plays";
            BuildTodaysComputerLineups();
            PlayMatchDayAtOnce();
            SettleTablesOfTheDay();
        SettleTablesOfTheDay();  // as the results screen opens
            next = ContinueAfterDay();
            ++days;
        }
        ASSERT_EQ(next.Screen, ScreenId::SeasonSummary);
        EXPECT_GT(days, 20);
        StartNewSeason();
        next = OpenFirstDayOfNewSeason();
        EXPECT_GT(Calendar[GameState.CurrentDay].Kind, -1);
    }
    EXPECT_EQ(GameState.Season, first + 3);
}
}  // namespace
