/*
 * Builds season calendars for several league formats and years and checks their dates, the kind
 * given to each day, how play advances through them and how friendlies are found and cancelled.
 * The tests work on shared global state (Calendar, Friendlies, Teams and GameState), so each
 * starts a fresh season world before anything else. Friendlies take their dates from the calendar,
 * so it has to be built before they are added.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "club/friendly_cancellation.h"
#include "season/calendar.h"
#include "season/friendlies.h"
#include "state/dates.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// Days are numbered from 1, so entry 0 is left out. A kind that does not occur has no key, which
// lets a comparison of whole maps also catch a kind that should not be there.
std::map<int, int> KindCounts() {
    std::map<int, int> counts;
    for (int day = 1; day <= CalendarDays; ++day) ++counts[Calendar[day].Kind];
    return counts;
}

// The switches must be set before the build, which reads them: format 2 in season 2 has cup days
// with them on and only kinds -1, 0 and 1 with them off.
void BuildCalendar(int format, int season, bool allOn) {
    StartSeasonWorld(format, season);
    if (allOn) SwitchAllCompetitionsOn();
    BuildSeasonCalendar();
}

void AddFriendly(int day, int home, int away, bool done) {
    TFriendly friendly{};
    friendly.HomeTeam = home;
    friendly.AwayTeam = away;
    friendly.Done = done;
    friendly.Date = Calendar[day].Date;
    Friendlies.push_back(friendly);
}
}  // namespace

TEST(SeasonCalendar, DaysRunWednesdayThursdaySundayFromTheFirstWednesday) {
    BuildCalendar(2, 1, false);
    EXPECT_EQ(Calendar[1].Date, EncodeDate(2010, 1, 6));
    EXPECT_EQ(Calendar[2].Date, EncodeDate(2010, 1, 7));
    EXPECT_EQ(Calendar[3].Date, EncodeDate(2010, 1, 10));
    EXPECT_EQ(Calendar[4].Date, EncodeDate(2010, 1, 13));
    // Three days make a week, so day 148 opens week 50: 49 weeks after 6 January is 15 December.
    EXPECT_EQ(Calendar[148].Date, EncodeDate(2010, 12, 15));
    // DayOfWeek counts from Sunday as 1. The index (day - 1) % 3 gives 0, 1, 2 for days 1, 2, 3
    // and starts again at day 4.
    constexpr int weekdays[] = {4, 5, 1};  // Wednesday, Thursday, Sunday
    for (int day = 1; day <= CalendarDays; ++day) {
        EXPECT_EQ(Calendar[day].Number, day);
        EXPECT_EQ(DayOfWeek(Calendar[day].Date), weekdays[(day - 1) % 3]) << "day " << day;
    }
    StartSeasonWorld(2, 5);  // 2014 starts on a Wednesday
    BuildSeasonCalendar();
    // When 1 January is itself a Wednesday it is day 1, not the Wednesday a week later.
    EXPECT_EQ(Calendar[1].Date, EncodeDate(2014, 1, 1));
}

TEST(SeasonCalendar, KindsFollowTheYearAndTheSwitches) {
    struct Case {
        int format, season;
        bool allOn;
        std::map<int, int> counts;
    };
    // Every row adds up to 148, the length of the calendar, so a day gained by one kind is lost by
    // another. Kind 1 follows the format: 38 days in format 2 and 18 in format 4.
    const Case cases[] = {
        // 2010: no club cups yet, the world tournament's seven days.
        {2, 1, true, {{-1, 84}, {0, 9}, {1, 38}, {2, 10}, {7, 7}}},
        {4, 1, true, {{-1, 95}, {0, 18}, {1, 18}, {2, 10}, {7, 7}}},
        // 2011: club cups and the South American tournament, which frees day 87.
        {2, 2, true, {{-1, 53}, {0, 10}, {1, 38}, {2, 10}, {4, 14}, {5, 3}, {6, 14}, {8, 6}}},
        // 2012: the European tournament.
        {4, 3, true, {{-1, 64}, {0, 19}, {1, 18}, {2, 10}, {4, 14}, {5, 3}, {6, 14}, {9, 6}}},
        // 2013: no national-team tournament.
        {2, 4, true, {{-1, 60}, {0, 9}, {1, 38}, {2, 10}, {4, 14}, {5, 3}, {6, 14}}},
        // Everything off: only free days and the league.
        {2, 2, false, {{-1, 101}, {0, 9}, {1, 38}}},
    };
    for (const Case &c : cases) {
        BuildCalendar(c.format, c.season, c.allOn);
        EXPECT_EQ(KindCounts(), c.counts) << "format " << c.format << " season " << c.season;
    }
}

TEST(SeasonCalendar, TheBreakOfAYearWithoutNationalTeams) {
    struct Case {
        int format, season, day, kind;
    };
    // The format matters as well as the year: in season 4, day 77 is free in format 2 but has kind
    // 4 in format 4. Day 87 has kind 7 in season 1 and again four years later in season 5.
    const Case cases[] = {
        {2, 4, 77, -1}, {2, 4, 87, -1}, {2, 4, 89, -1}, {4, 4, 77, 4}, {4, 4, 78, -1}, {4, 4, 89, -1},
        {2, 2, 87, 0},  {4, 3, 87, 0},  {2, 1, 87, 7},  {2, 5, 87, 7}, {2, 1, 36, 1},  {4, 1, 34, 2},
    };
    for (const Case &c : cases) {
        BuildCalendar(c.format, c.season, true);
        EXPECT_EQ(Calendar[c.day].Kind, c.kind)
            << "format " << c.format << " season " << c.season << " day " << c.day;
    }
}

TEST(SeasonCalendar, AdvanceStopsAtCompetitionsAndOpenFriendlies) {
    struct Case {
        const char *what;
        int from;
        int friendlyDay;  // 0: none
        bool done;
        int expected;
    };
    // With the cups off, the step from day 1 runs on to day 36, the first league day, unless an
    // open friendly comes sooner. After the league it stops on day 148 and never goes past it.
    const Case cases[] = {
        {"free days without friendly are skipped", 1, 0, false, 36},
        {"an open friendly stops the step", 1, 6, false, 6},
        {"a played friendly does not", 1, 6, true, 36},
        {"season 1 ends after the last league day", 144, 0, false, 148},
        {"the last day stays", 148, 0, false, 148},
    };
    for (const Case &c : cases) {
        BuildCalendar(2, 1, false);
        if (c.friendlyDay) AddFriendly(c.friendlyDay, 0, 1, c.done);
        GameState.CurrentDay = c.from;
        AdvanceToNextMatchDay();
        EXPECT_EQ(GameState.CurrentDay, c.expected) << c.what;
    }
}

TEST(SeasonCalendar, RunningRoundNumbers) {
    StartSeasonWorld(2);
    EXPECT_EQ(GetLeagueRoundNumber(5, 1), 5);
    // The second half continues the count: 19 + 5 = 24 here, and 9 + 5 = 14 in format 4. Groups
    // have three rounds in each half, so 3 + 2 = 5.
    EXPECT_EQ(GetLeagueRoundNumber(5, 2), 24);
    // The format is read at each call, so no new calendar is needed.
    GameState.LeagueFormat = 4;
    EXPECT_EQ(GetLeagueRoundNumber(5, 2), 14);
    EXPECT_EQ(GetGroupRoundNumber(2, 1), 2);
    EXPECT_EQ(GetGroupRoundNumber(2, 2), 5);
}

TEST(SeasonCalendar, FriendlyQuestionsSeeOnlyOpenFriendliesOfTheirDay) {
    BuildCalendar(2, 1, false);
    AddFriendly(3, 0, 1, false);
    AddFriendly(3, 2, 3, true);
    AddFriendly(6, 4, 1, false);
    // Team 4 has to exist before it can be marked as human; it plays only on day 6.
    Teams.resize(5);
    Teams[4].Human = 1;
    GameState.CurrentDay = 3;
    EXPECT_EQ(CountFriendliesToday(), 1);
    EXPECT_TRUE(HasTeamFriendlyOn(3, 1));
    EXPECT_FALSE(HasTeamFriendlyOn(3, 2));
    EXPECT_FALSE(HasHumanFriendlyOn(3));
    EXPECT_TRUE(HasHumanFriendlyOn(6));
    // Team 1 is the away side on both days, so one call clears its open friendlies on every date.
    // Cancelled entries stay in the list with -1 as their teams, which keeps the indexes below
    // valid.
    CancelFriendlies(1);
    // The played match between teams 2 and 3 is still listed for this day but does not count.
    EXPECT_FALSE(HasFriendliesOn(3));
    EXPECT_FALSE(HasFriendliesOn(6));
    EXPECT_EQ(Friendlies[0].HomeTeam, -1);
    EXPECT_EQ(Friendlies[2].AwayTeam, -1);
    EXPECT_EQ(Friendlies[1].HomeTeam, 2) << "a played friendly stays as it was";
}
