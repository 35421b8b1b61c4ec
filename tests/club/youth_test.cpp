// A youth who takes a retiring player's place: the draws of his age, strength and star flag, what
// he keeps of the old record and what starts afresh.
#include <gtest/gtest.h>

#include "club/loans.h"
#include "club/squad_totals.h"
#include "club/youth.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/scripted_random.h"
#include "support/season_world.h"

namespace {
constexpr int Home = 0;

// Adds a player to Home whose fields differ from what a youth starts with, so that anything
// carried over by mistake shows up. Returns his index in the player table.
int Veteran(int strength, bool star) {
    const int p = AddMarketPlayer(Home, 3, UnitsToCurrency(9000), UnitsToCurrency(1'000'000));
    TPlayer &v = PlayerAt(p);
    v.Age = 36;
    v.Strength = strength;
    v.Star = star ? 1 : 0;
    v.Nationality = 97;
    v.Side = 1;
    v.Role = 1;
    v.Characteristic1 = 7;
    v.Characteristic2 = 11;
    v.LineupStatus = 1;
    v.ForSale = 1;
    v.AskingPrice = UnitsToCurrency(3);
    v.LoanStatus = 1;
    v.InjuredUntil = WorldDate + 30;
    v.Energy = 40;
    v.Morale = 1;
    v.ShirtNumber = 9;
    v.Progress = 0.5f;
    v.Reserved132 = 1;
    v.CareerGoals = 200;
    v.CareerGames = 400;
    v.CareerCards = 30;
    v.YellowCards[1] = 2;
    v.SuspensionGames[2] = 1;
    v.Discontent = 5;
    v.Discontented = 1;
    v.Tired = 1;
    v.MoraleRecovery = 3;
    return p;
}
}  // namespace

TEST(Youth, AgeStrengthAndStarByTheClubAndTheRetiredPlayer) {
    struct Case {
        const char *what;
        bool human;
        int level, retiredStrength;
        bool retiredStar;
        // Answers in the order they are asked: age, band of the basic strength, points on top, a
        // draw for the points owed to the retired player, star, and for a star alone a last one
        // for extra points. {35, 99, 6, 2, 0} gives 19 years and 20 + 6 + 10 = 36 without a star.
        std::initializer_list<int32_t> draws;
        // The first draw sets the age: up to 34 gives 20 years, up to 74 gives 19, up to 88 gives
        // 18 and from 89 on 17.
        int age, strength;
        bool star;
    };
    // The rows sit on the edges of the rules. Computer clubs change table between levels 17 and 18
    // and between 19 and 20, and a draw of 99 is worth 20 at a great one but 10 at a human club of
    // level 25. A retired strength of 50 earns 7 points where 49 earns 3 for the same fourth draw.
    // A star adds 10 and his extra draw.
    const Case cases[] = {
        {"human club of level 25 draws from the weakest table", true, 25, 95, false, {34, 99, 4, 0, 1, 9}, 20, 10 + 4 + 30 + 10 + 9, true},
        {"great computer club, best draw", false, 20, 70, true, {35, 99, 6, 2, 0}, 19, 20 + 6 + 10, false},
        {"great computer club, first band", false, 21, 50, false, {74, 9, 1, 1, 0}, 19, 10 + 1 + 7, false},
        {"great computer club, 10..29", false, 20, 10, false, {75, 29, 3, 0, 0}, 18, 10 + 3, false},
        {"great computer club, 30..39", false, 20, 10, false, {75, 30, 3, 0, 0}, 18, 12 + 3, false},
        {"great computer club, 60..79", false, 20, 10, false, {75, 60, 3, 0, 0}, 18, 15 + 3, false},
        {"great computer club, 80..98", false, 20, 10, false, {75, 98, 4, 0, 0}, 18, 15 + 4, false},
        {"good computer club", false, 19, 49, false, {88, 80, 4, 1, 0}, 18, 10 + 4 + 3, false},
        {"good computer club, 10..79", false, 18, 35, false, {88, 79, 3, 2, 0}, 18, 8 + 3 + 2, false},
        {"small computer club", false, 17, 34, false, {89, 0, 0, 2, 5}, 17, 2, false},
        {"small computer club, 35..79", false, 10, 34, false, {99, 35, 7, 2, 5}, 17, 4 + 7, false},
        {"a star's youth is a star one time in two", false, 10, 90, true, {0, 80, 0, 1, 1, 0}, 20, 7 + 0 + 20 + 10, true},
    };
    for (const Case &c : cases) {
        BuildMarketWorld(2, 3);
        if (c.human) MakeHuman(Home);
        Club(Home).Level = c.level;
        const int veteran = Veteran(c.retiredStrength, c.retiredStar);
        ScriptedRandom script(c.draws);
        const int youth = ReplaceWithYouthPlayer(veteran);
        // The youth is appended as a new row, so the indices of the other players stay valid.
        ASSERT_EQ(youth, static_cast<int>(Players.size()) - 1) << c.what;
        // Nothing may be left over: a youth who is no star must have used five draws, a star six.
        EXPECT_FALSE(script.ScriptLeft()) << c.what;
        EXPECT_EQ(PlayerAt(youth).Age, c.age) << c.what;
        EXPECT_EQ(PlayerAt(youth).Strength, c.strength) << c.what;
        EXPECT_EQ(PlayerAt(youth).Star, c.star ? 1 : 0) << c.what;
    }
}

TEST(Youth, TheYouthKeepsHisPredecessorsIdentityAndStartsAfresh) {
    BuildMarketWorld(2, 3);
    MakeHuman(Home);
    Club(Home).Level = 25;  // zone 1 club, division 1, no cash
    const int veteran = Veteran(95, false);
    // Squad size and wage bill are brought in line with the table first, so the comparisons at the
    // end start from correct totals.
    RecountSquad(Home);
    RecomputeWageBill(Home);
    const int squad = Club(Home).SquadSize;
    ScriptedRandom script({34, 99, 4, 0, 1, 9});  // 20 years, strength 63, a star
    const int youth = ReplaceWithYouthPlayer(veteran, "A name longer than twenty letters");
    ASSERT_GT(youth, veteran);
    // The veteran keeps his row and only loses his club.
    EXPECT_EQ(PlayerAt(veteran).Team, -1);
    // Taken after the replacement, because appending a player may move the table and leave earlier
    // references dangling.
    const TPlayer &y = PlayerAt(youth);
    EXPECT_EQ(y.Team, Home);
    // The name is cut after 20 characters, which here falls inside the word "twenty".
    EXPECT_EQ(y.Name.str(), "A name longer than t");
    EXPECT_EQ(y.Nationality, 97);
    EXPECT_EQ(y.Side, 1);
    EXPECT_EQ(y.Role, 1);
    EXPECT_EQ(y.Position, 3);
    EXPECT_EQ(y.Characteristic1, 7);
    EXPECT_EQ(y.Characteristic2, 11);
    // Valued as the regular starter he replaces: m = 366 + 220 (star) + 117 (starter) + 12 x 20 (age).
    EXPECT_EQ(y.MarketValue, UnitsToCurrency(4 * 63 * 63 * (366 + 220 + 117 + 240)));
    // 63 points at 900 make 56,700; the 9,000 the veteran earned plays no part.
    EXPECT_EQ(y.Salary, UnitsToCurrency(63 * 650 + 63 * 250));
    // Today's date, not 0, is what a fit player has here.
    EXPECT_EQ(y.InjuredUntil, WorldDate);
    EXPECT_EQ(y.Energy, 100);
    EXPECT_EQ(y.Morale, 3);
    EXPECT_EQ(y.ShirtNumber, 0);
    EXPECT_EQ(y.ContractEnd, WorldDate + 28);
    EXPECT_EQ(y.Progress, 0.0f);
    EXPECT_EQ(y.Reserved132, 0);
    EXPECT_EQ(y.CareerGoals + y.CareerGames + y.CareerCards, 0);
    EXPECT_EQ(y.YellowCards[1] + y.SuspensionGames[2], 0);
    EXPECT_EQ(y.Discontent + y.Discontented + y.Tired + y.MoraleRecovery, 0);
    // Not for sale, no asking price, not on loan, no regular starter.
    EXPECT_EQ(y.ForSale, 0);
    EXPECT_EQ(y.AskingPrice, 0);
    EXPECT_EQ(y.LoanStatus, 0);
    EXPECT_EQ(y.LineupStatus, 0);
    // One leaves and one joins, so the size is unchanged, and the change is no sale and leaves no
    // row in the transfer log.
    EXPECT_EQ(Club(Home).SquadSize, squad);
    EXPECT_EQ(Finances[Home].WageBill, SalarySum(Home));
    EXPECT_TRUE(Transfers.empty());
}

TEST(Youth, AChosenPositionDrawsItsCharacteristics) {
    struct Case {
        int group, draw, first, second;
    };
    // For each position group, the draw picks a fixed pair whose order matters. Group 3 has four
    // pairs, the others three.
    const Case cases[] = {
        {0, 0, 0, 2}, {0, 1, 2, 3}, {0, 2, 3, 0}, {1, 0, 6, 10}, {1, 1, 6, 13}, {1, 2, 10, 11},
        {2, 0, 7, 10}, {2, 1, 7, 12}, {2, 2, 7, 5}, {3, 0, 7, 10}, {3, 1, 7, 11}, {3, 2, 4, 11},
        {3, 3, 4, 9}, {4, 0, 9, 5}, {4, 1, 13, 9}, {4, 2, 8, 9},
    };
    for (const Case &c : cases) {
        BuildMarketWorld(1, 3);
        const int veteran = Veteran(10, false);
        PlayerAt(veteran).Position = 4;  // a forward asks 50 more a point
        // Five zeros give the weakest youth, of strength 2 and no star. As no star means no draw
        // for extra points, the sixth number goes to the characteristics.
        ScriptedRandom script({0, 0, 0, 0, 0, c.draw});
        const int youth = ReplaceWithYouthPlayer(veteran, "", c.group);
        // The last request must ask for as many outcomes as the group has pairs.
        EXPECT_EQ(script.Asked().back(), c.group == 3 ? 4 : 3);
        EXPECT_EQ(PlayerAt(youth).Position, c.group);
        EXPECT_EQ(PlayerAt(youth).Characteristic1, c.first) << c.group << " " << c.draw;
        EXPECT_EQ(PlayerAt(youth).Characteristic2, c.second) << c.group << " " << c.draw;
        // Paid before the new position: as the forward he replaces (division 1 elsewhere, 600 + 50).
        EXPECT_EQ(PlayerAt(youth).Salary, UnitsToCurrency(2 * 650)) << c.group;
    }
}

TEST(Youth, AYouthReplacingABorrowedPlayerStaysWithTheBorrowerAndTheLoanEnds) {
    BuildMarketWorld(2, 3);
    const int veteran = Veteran(50, false);
    ASSERT_TRUE(LendPlayer(veteran, 1));
    const int youth = ReplaceWithYouthPlayer(veteran);
    ASSERT_GT(youth, 0);
    EXPECT_EQ(PlayerAt(youth).Team, 1);
    // The loan row stays but names nobody, so the return of expired loans finds no player to send
    // back.
    EXPECT_EQ(Loans[0].Player, -1);
    // A date far ahead, so that a loan still standing would be due and would move the player.
    ReturnExpiredLoans(WorldDate + 1000);
    EXPECT_EQ(PlayerAt(youth).Team, 1);
    EXPECT_EQ(PlayerAt(veteran).Team, -1);
    // The lender is left with its own three, and the borrower has its three and the youth.
    EXPECT_EQ(Club(0).SquadSize, 3);
    EXPECT_EQ(Club(1).SquadSize, 4);
}

TEST(Youth, NoYouthForAPlayerWhoIsNotAtAClub) {
    BuildMarketWorld(1, 3);
    const int national = AddNationalTeam(WorldCountry, 10);
    PlayerAt(1).Team = national;
    PlayerAt(2).Team = -1;
    const std::string before = MarketTablesBytes();
    // Nobody at index 0, a man of the national team, a free player and an index past the table:
    // all give -1 before anything is written.
    for (int player : {0, 1, 2, static_cast<int>(Players.size())}) EXPECT_EQ(ReplaceWithYouthPlayer(player), -1) << player;
    EXPECT_EQ(MarketTablesBytes(), before);
}
