// Squad counts and wage bills, contract dates, and whether a country can field a national squad.
#include <gtest/gtest.h>

#include <limits>

#include "club/contracts.h"
#include "club/squad_rules.h"
#include "club/squad_totals.h"
#include "club/team_players.h"
#include "club/transfers.h"
#include "state/dates.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/season_world.h"

TEST(SquadTotals, SquadAndPositionCountsComeFromThePlayersOfTheTeam) {
    BuildClubWorld(2);
    // Player 0 is a blank record of team 0: never counted.
    for (int group : {0, 0, 3, 4, 7}) PlayerAt(AddWorldPlayer(0, 25)).Position = group;
    PlayerAt(AddWorldPlayer(1, 25)).Position = 3;
    // A national team is counted like a club, by the players whose team it is.
    const int national = AddNationalTeam(WorldCountry, 10);
    PlayerAt(AddWorldPlayer(national, 25)).Position = 2;
    for (int team : {0, 1, national}) RecountSquad(team);
    EXPECT_EQ(Club(0).SquadSize, 5);  // a group outside 0..4 counts in the total only
    // Groups 0, 0, 3, 4 and 7 give two goalkeepers, one midfielder and one forward. These add up
    // to 4 against a squad of 5, because group 7 has no place in the array.
    const int expected[5] = {2, 0, 0, 1, 1};
    for (int g = 0; g < 5; ++g) EXPECT_EQ(Club(0).PositionCounts[g], expected[g]) << g;
    EXPECT_EQ(Club(1).SquadSize, 1);
    EXPECT_EQ(Club(national).SquadSize, 1);
    EXPECT_EQ(Club(national).PositionCounts[2], 1);
    EXPECT_EQ(Club(0).AvailablePlayers, 5);  // the available players are counted with them
}

TEST(SquadTotals, WageBillIsTheSumOfRoundedSalariesHeldAtTheLimit) {
    BuildClubWorld(2);
    // Currency holds ten-thousandths, so adding 5000 is half a unit. Rounding halves upwards would
    // give 1,001 for the first salary and a bill of 2,003 instead of 2,002.
    for (Currency salary : {UnitsToCurrency(1000) + 5000, UnitsToCurrency(1001) + 5000, Currency{4999}})
        PlayerAt(AddWorldPlayer(0, 25)).Salary = salary;  // 1,000.5 and 1,001.5 round to even, 0.4999 to 0
    RecomputeWageBill(0);
    EXPECT_EQ(Finances[0].WageBill, 1000 + 1002);
    // Three salaries of 1,000,000,000 pass the 32-bit limit of 2,147,483,647, so the sum must be
    // held there and not wrap round to a negative bill.
    for (int k = 0; k < 3; ++k) PlayerAt(AddWorldPlayer(1, 25)).Salary = UnitsToCurrency(1'000'000'000);
    RecomputeWageBill(1);
    EXPECT_EQ(Finances[1].WageBill, std::numeric_limits<int32_t>::max());
    const int national = AddNationalTeam(WorldCountry, 10);
    // Only the two clubs have an entry in Finances, and the call must not add one for the national
    // team.
    RecomputeWageBill(national);  // no money statement: nothing to write, no crash
    EXPECT_EQ(Finances.size(), 2u);
}

TEST(SquadTotals, MovesKeepALivingTeamListTrue) {
    BuildMarketWorld(2);
    // The scope is opened before the transfers, so both moves happen while the team list is alive
    // and have to be carried into it.
    TeamPlayersScope scope;
    ASSERT_TRUE(TransferPlayer(1, 1, 10));
    ASSERT_TRUE(TransferPlayer(15, 0, 10));
    for (int team : {0, 1}) {
        // The recount and the counting function must agree after the moves, both in total and for
        // the goalkeepers.
        RecountSquad(team);
        EXPECT_EQ(Club(team).SquadSize, CountTeamPlayers(team));
        EXPECT_EQ(Club(team).PositionCounts[0], CountTeamPlayers(team, 0));
    }
    // Players are visited in ascending number, also after a move: player 15 joined club 0 last and
    // has its highest number, so he comes at the end.
    std::vector<int32_t> order;
    ForEachPlayerOfTeam(0, [&](int32_t p) { order.push_back(p); });
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.back(), 15);
}

TEST(Contracts, EndsCountFromTodayAndClearTheNotice) {
    struct Case {
        CivilDate today;
        int months;
        CivilDate end;
    };
    // Months are calendar months, and a day the target month lacks becomes its last day: 31
    // January plus 1 gives 29 February in 2012 but 28 February in 2011. 30 November plus 3 also
    // crosses the year, and 31 March plus 6 ends on 30 September.
    const Case cases[] = {
        {{2012, 1, 31}, 1, {2012, 2, 29}},  // clamped to a leap February
        {{2011, 1, 31}, 1, {2011, 2, 28}},
        {{2010, 11, 30}, 3, {2011, 2, 28}},
        {{2010, 12, 15}, 1, {2011, 1, 15}},
        {{2010, 3, 31}, 6, {2010, 9, 30}},
        {{2010, 5, 10}, 24, {2012, 5, 10}},
    };
    BuildClubWorld(1);
    const int p = AddWorldPlayer(0, 25);
    for (const Case &c : cases) {
        // Today is read from the calendar entry of the current day, so changing that date moves
        // today without moving the day itself.
        Calendar[WorldDay].Date = EncodeDate(c.today);
        // The notice is set again for each case, since the call before has cleared it.
        PlayerAt(p).ContractNotice = 2;
        SetContractEndInMonths(c.months, p);
        EXPECT_EQ(DecodeDate(PlayerAt(p).ContractEnd), c.end) << c.today.year << "-" << c.today.month << " + " << c.months;
        EXPECT_EQ(PlayerAt(p).ContractNotice, 0);
    }
    // Puts the world's own date back, so that four weeks can be checked as WorldDate plus 28 days.
    Calendar[WorldDay].Date = WorldDate;
    PlayerAt(p).ContractNotice = 1;
    SetContractEndInWeeks(4, p);
    EXPECT_EQ(PlayerAt(p).ContractEnd, WorldDate + 28);
    EXPECT_EQ(PlayerAt(p).ContractNotice, 0);
}

TEST(SquadRules, ANationalSquadNeedsTwoFitGoalkeepersAndTwentyOthersAtClubs) {
    constexpr int Country = 97, Other = 3;
    struct Case {
        const char *what;
        int goalkeepers, outfielders;
        // An optional last step, run after the squad is complete; it receives the national team's
        // number. None of them captures anything, which lets them be plain function pointers, with
        // nullptr for no step.
        void (*extra)(int national);
        bool can;
    };
    // The limits are tried from both sides: 20 others are enough and 19 are not, and 25 do not
    // make up for a missing goalkeeper. An injury that ends today no longer counts, one that ends
    // tomorrow does.
    const Case cases[] = {
        {"25 and 1 goalkeeper", 1, 25, nullptr, false},
        {"20 and 2", 2, 20, nullptr, true},
        {"19 and 2", 2, 19, nullptr, false},
        {"injured past today", 2, 20, [](int) { Players.back().InjuredUntil = WorldDate + 1; }, false},
        {"healed today", 2, 20, [](int) { Players.back().InjuredUntil = WorldDate; }, true},
        {"a free goalkeeper does not count", 1, 20,
         [](int) { PlayerAt(AddWorldPlayer(-1, 25)).Nationality = Country; }, false},
        {"a goalkeeper with the national team does not count", 1, 20,
         [](int national) { PlayerAt(AddWorldPlayer(national, 25)).Nationality = Country; }, false},
        {"another country's players do not count", 2, 19,
         [](int) { PlayerAt(AddWorldPlayer(0, 25)).Nationality = Other; }, false},
    };
    for (const Case &c : cases) {
        // Each case needs a fresh world, or players from the case before would still be counted.
        BuildClubWorld(2);
        const int national = AddNationalTeam(Country, 10);
        // The others are spread over both clubs and over groups 1 to 4, so neither one club nor
        // one position supplies them all.
        for (int k = 0; k < c.outfielders; ++k) {
            const int p = AddWorldPlayer(k % 2, 25);
            PlayerAt(p).Nationality = Country;
            PlayerAt(p).Position = 1 + k % 4;
        }
        // The goalkeepers keep the position they are created with, and they are added last: the
        // injury cases use Players.back() to reach one of them.
        for (int k = 0; k < c.goalkeepers; ++k) PlayerAt(AddWorldPlayer(k % 2, 25)).Nationality = Country;
        if (c.extra) c.extra(national);
        EXPECT_EQ(CanFieldNationalSquad(Country), c.can) << c.what;
    }
}

TEST(SquadTotals, ASquadIsCountedBeforeTheCalendarExists) {
    BuildClubWorld(1);
    for (int k = 0; k < 3; ++k) AddWorldPlayer(0, 25);
    GameState.CurrentDay = 0;  // as a new game counts its squads before it builds the calendar
    RecountSquad(0);
    EXPECT_EQ(Club(0).SquadSize, 3);
    // Availability normally looks at the day's date and kind of match; with day 0 all three
    // players must still count as available.
    EXPECT_EQ(Club(0).AvailablePlayers, 3);
}
