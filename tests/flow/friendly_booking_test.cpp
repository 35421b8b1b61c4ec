// A friendly booked in the planner is a Friendlies row and a fixture of kind 0 on its day: the
// calendar stops there, the round plays it and writes its fixture's result.
#include <gtest/gtest.h>

#include "club/coach_hiring.h"
#include "flow/day_cycle.h"
#include "match/friendly_booking.h"
#include "match/match_day.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/match_day_world.h"

// Books a friendly for the human club 3 against club 12, then takes that one day through the game.
// BookFriendly adds the fixture and charges the fee, ContinueAfterDay moves the calendar onto the
// day, and the line-ups are built before PlayMatchDayAtOnce plays it. The steps share the global
// tables, so their order matters.
TEST(FriendlyBooking, TheCalendarStopsOnTheBookedDayAndTheRoundPlaysIt) {
    StartMatchDaySeason(31);
    const int club = 3, opponent = 12;
    Teams[club].Human = 1;
    GameState.HumanCount = 1;
    GameState.HumanTeams[1] = club;
    GameState.CurrentDay = 1;
    int day = -1;
    for (int d = 2; d <= CalendarDays && day < 0; ++d)
        if (Calendar[d].Kind == 0) day = d;
    ASSERT_GT(day, 0);
    Teams[club].Cash = UnitsToCurrency(10'000'000);
    const Currency cash = Teams[club].Cash;
    const std::size_t fixtures = Fixtures.size();
    ASSERT_TRUE(BookFriendly(club, day, opponent, true).Done);
    ASSERT_EQ(Fixtures.size(), fixtures + 1);
    const TFixture &booked = Fixtures.back();
    EXPECT_EQ(booked.Kind, 0);
    EXPECT_EQ(booked.HomeTeam, club);
    EXPECT_EQ(booked.AwayTeam, opponent);
    EXPECT_LT(Teams[club].Cash, cash) << "a computer club is paid its fee";
    EXPECT_FALSE(BookFriendly(club, day, opponent, true).Done) << "the opponent is busy that day now";

    // Continue steps forward from CurrentDay, so standing one day earlier makes the booked day the
    // next candidate.
    GameState.CurrentDay = day - 1;
    GameState.CurrentKind = -1;
    GameState.MidSeasonValuesDone = 1;
    ContinueAfterDay();
    ASSERT_EQ(GameState.CurrentDay, day);
    BuildTodaysComputerLineups();
    PlayMatchDayAtOnce();
    EXPECT_EQ(Friendlies.back().Done, 1);
    // The old table size is the index of the booked row. The reference taken above would dangle if
    // Fixtures had reallocated since.
    EXPECT_EQ(Fixtures[fixtures].Played, 1) << "the friendly's own fixture carries its result";
}
