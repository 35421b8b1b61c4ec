/*
 * Tests the planning of friendlies: the fee for an opponent, the days a club can still offer, the
 * answer to a proposal and the list of possible opponents. StartFriendlyWorld must run first in
 * each test, because it resets the shared globals and lays out the clubs and the calendar the
 * planner reads. AddFriendly then books days, and the tests change cash, division or day kinds
 * between calls to move one condition at a time.
 */
#include <gtest/gtest.h>

#include "club/friendly_planner.h"
#include "state/money.h"
#include "state/tables.h"

namespace {
constexpr int Own = 0, SameCountry = 1, Foreign = 2, Human = 3;

// Four clubs (the planner's, one of its country, a foreign one, a human one) and a calendar of
// days a day apart: kind 0 everywhere but league days 10 and 20 and a cup day 5.
void StartFriendlyWorld() {
    ResetGame();
    GameState.ClubCount = 2;
    GameState.ForeignClubCount = 2;
    Teams.resize(4);
    Teams[Own].Name.assign("Own");
    Teams[SameCountry].Name.assign("Alpha");
    Teams[Foreign].Name.assign("Zeta");
    Teams[Human].Name.assign("Beta");
    Teams[Human].Human = 1;
    Teams[Own].Country = Teams[SameCountry].Country = Teams[Human].Country = 29;
    Teams[Foreign].Country = 65;
    for (int d = 1; d <= CalendarDays; ++d) {
        // Dates start at 40001, so a day's index and its date are never equal and a mix-up of the
        // two shows as a failure.
        Calendar[d].Date = 40000 + d;
        Calendar[d].Kind = 0;
    }
    Calendar[5].Kind = 2;
    Calendar[10].Kind = Calendar[20].Kind = 1;
    GameState.CurrentDay = 3;
}

// Stores the calendar date of the day, not its index, so the calendar must be filled before this
// is called.
void AddFriendly(int home, int away, int day, bool done = false) {
    TFriendly f;
    f.HomeTeam = home;
    f.AwayTeam = away;
    f.Date = Calendar[day].Date;
    f.Done = done;
    Friendlies.push_back(f);
}

bool Offered(const FreeFriendlyDays &free, int day) {
    return std::find(free.Days.begin(), free.Days.end(), day) != free.Days.end();
}
}  // namespace

TEST(FriendlyFee, TheTableByDivisionAtHomeAndByLevelAbroad) {
    StartFriendlyWorld();
    struct Case {
        int division, level;
        bool foreign, home;
        int32_t fee;
    } cases[] = {
        {0, 0, false, false, 10'000},  {0, 0, false, true, 20'000},  {1, 0, false, false, 50'000},
        {1, 0, false, true, 150'000},  {4, 0, false, true, 15'000},  {5, 0, false, true, 0},
        {0, 1, true, false, 20'000},   {0, 10, true, true, 60'000},  {0, 11, true, true, 80'000},
        {0, 20, true, false, 80'000},  {0, 25, true, false, 100'000}, {0, 25, true, true, 300'000},
        {0, 26, true, true, 0},        {0, 0, true, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.division << " " << c.level << " " << c.foreign << " " << c.home);
        const int opponent = c.foreign ? Foreign : SameCountry;
        Teams[opponent].Division = c.division;
        Teams[opponent].Level = c.level;
        // The fee follows the opponent: at home it pays by Division in the same country (division
        // 1 gives 150,000) and by Level abroad (10 gives 60,000, 11 gives 80,000). A value outside
        // the table, such as division 5 or level 26, gives 0.
        EXPECT_EQ(FriendlyFee(Own, opponent, c.home), c.fee);
    }
}

TEST(FillFreeDates, NeverTodayNorCompetitionDaysNorOwnFriendlyAndThePreseasonCut) {
    StartFriendlyWorld();
    AddFriendly(Own, SameCountry, 7);
    AddFriendly(Own, SameCountry, 8, true);  // played: the day is free again
    const FreeFriendlyDays season = FillFreeDates(Own, false);
    EXPECT_FALSE(Offered(season, 3)) << "today";
    EXPECT_FALSE(Offered(season, 2)) << "past";
    EXPECT_FALSE(Offered(season, 5)) << "cup day";
    EXPECT_FALSE(Offered(season, 10)) << "league day";
    EXPECT_FALSE(Offered(season, 7)) << "own open friendly";
    EXPECT_TRUE(Offered(season, 8));
    EXPECT_TRUE(Offered(season, 148));
    EXPECT_FALSE(season.HasNotice);

    // In preseason the list stops at the first league day, 10 here, and the notice carries that
    // day's date.
    const FreeFriendlyDays preseason = FillFreeDates(Own, true);
    EXPECT_TRUE(Offered(preseason, 9));
    EXPECT_FALSE(Offered(preseason, 11)) << "after the first league day";
    EXPECT_TRUE(preseason.HasNotice);
    EXPECT_EQ(preseason.NoticeDate, Calendar[10].Date);

    Calendar[10].Kind = Calendar[20].Kind = 0;
    const FreeFriendlyDays noLeague = FillFreeDates(Own, true);
    EXPECT_FALSE(noLeague.HasNotice);
    EXPECT_TRUE(Offered(noLeague, 148)) << "without a league day every free day up to 148";
}

TEST(ProposeFriendly, ABusyOpponentAndCashEqualToTheFeeAndOneUnitLess) {
    StartFriendlyWorld();
    Teams[SameCountry].Division = 1;
    AddFriendly(Human, SameCountry, 12, true);  // played or not, that day is taken
    // Own has no cash yet either, so 693 also shows that the busy day is reported before the
    // missing money.
    EXPECT_EQ(ProposeFriendly(Own, 12, SameCountry, true).RefusalText, 693);
    EXPECT_EQ(ProposeFriendly(Own, 13, SameCountry, true).RefusalText, 695) << "no cash";
    Teams[Own].Cash = UnitsToCurrency(150'000);
    const FriendlyProposal exact = ProposeFriendly(Own, 13, SameCountry, true);
    EXPECT_EQ(exact.RefusalText, 0);
    EXPECT_EQ(exact.Fee, 150'000);
    // The comparison is inclusive: exactly 150,000 was accepted above, 149,999 is refused.
    Teams[Own].Cash = UnitsToCurrency(150'000) - UnitsToCurrency(1);
    EXPECT_EQ(ProposeFriendly(Own, 13, SameCountry, true).RefusalText, 695);
    Teams[Own].Cash = 0;
    Teams[Human].Division = 1;
    EXPECT_EQ(ProposeFriendly(Own, 13, Human, false).RefusalText, 695)
        << "a human opponent takes no fee, but the cash must still cover it";
}

TEST(FriendlyOpponents, EveryOtherClubByTheBytesOfTheirNames) {
    StartFriendlyWorld();
    // Alpha, Beta, Zeta are clubs 1, 3, 2, so the order comes from the names and not from the club
    // numbers.
    EXPECT_EQ(FriendlyOpponents(Own), (std::vector<int32_t>{SameCountry, Human, Foreign}));
}
