// Market value and salary demand: the worked examples of the rules and the edges of every band.
#include <gtest/gtest.h>

#include "club/player_value.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// The first country of a continental zone.
int CountryOfZone(int zone) {
    // Scans country numbers 0 to 201 upwards, so the lowest number in the zone is used and a case
    // does not depend on a fixed country.
    for (int country = 0; country <= 201; ++country)
        if (GetConfederation(country) == zone) return country;
    return -1;
}

// One row of the table, filled by position, so a new field must be added to every row in the same
// place. Market value rows give a zone of 0 or more and their country is ignored; salary rows set
// the zone to -1 and name the country.
struct Case {
    const char *what;
    bool salary;      // false: market value, true: salary demand
    int zone;         // the club's zone (value); -1: use the country below
    int country;      // the club's country (salary)
    int level;
    int division;
    int64_t cash;     // whole units
    int strength, age, position;
    bool star, starter;
    // Goals are a career total, which the value rule divides by the season: 150 goals in season 3
    // count as 50 a season.
    int goals, season;
    // Compared directly with what the function returns, without the UnitsToCurrency conversion
    // that cash goes through.
    int64_t expected;
};

// Builds a fresh world with one club for each row, so no star, cash or season is left from the row
// before. Returns the index of the only player it adds.
int SetUpCase(const Case &c) {
    BuildClubWorld(1);
    GameState.Season = c.season;
    TTeam &club = Club(0);
    club.Country = c.zone >= 0 ? CountryOfZone(c.zone) : c.country;
    club.Level = c.level;
    club.Division = c.division;
    club.Cash = UnitsToCurrency(c.cash);
    const int p = AddWorldPlayer(0, c.age, c.strength);
    PlayerAt(p).Position = c.position;
    PlayerAt(p).Star = c.star ? 1 : 0;
    PlayerAt(p).LineupStatus = c.starter ? 1 : 0;
    PlayerAt(p).CareerGoals = c.goals;
    return p;
}
}  // namespace

// Market value is 4 times strength squared, times a base from zone and level plus an age part. For
// strength 50, age 24, zone 0 and level 20 that is 10,000 * (600 + 8 * 28) = 8,240,000, the 8
// being the years to 32. Star and starter raise only the base: a starter gets 720 + 224, not 824 *
// 1.2. Salary is strength times a rate, less an age deduction, and at least 500.
TEST(PlayerValue, ValuesAndSalariesOfTheRules) {
    constexpr int64_t M = 1'000'000;
    // Halves round to the even number: 2.5 goals a season add 2 % and 3.5 add 4 %. The goal bonus
    // stops at 100 %, so 250 a season only doubles the value. The zone 1 star adds 60 % of 366,
    // which is 219.6 and rounds to 220. For salaries, cash above 10 million adds 50 a point and
    // above 20 million another 50, while an amount exactly on a limit stays in the lower step.
    const Case cases[] = {
        // what                                   sal   zone ctry lvl div cash    s   age pos star  start goals season expected
        {"24, strength 50, zone 0 level 20",      false, 0, 0,  20, 1, 0,       50, 24, 3, false, false, 0, 3, 4 * 2500 * (600 + 8 * 28)},
        {"36, strength 10, zone 1: floor 100",    false, 1, 0,  10, 1, 0,       10, 36, 3, false, false, 0, 3, 40'000},
        {"34 loses nothing yet",                  false, 1, 0,  10, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 366},
        {"33: three years to 35",                 false, 1, 0,  10, 1, 0,       10, 33, 3, false, false, 0, 3, 400 * (366 + 2 * 50)},
        {"26..31 at 15 a year",                   false, 1, 0,  10, 1, 0,       10, 26, 3, false, false, 0, 3, 400 * (366 + 6 * 15)},
        {"below 20 at 27 a year",                 false, 1, 0,  10, 1, 0,       10, 19, 3, false, false, 0, 3, 400 * (366 + 13 * 27)},
        {"zone 1 youth rate 20",                  false, 1, 0,  10, 1, 0,       10, 25, 3, false, false, 0, 3, 400 * (366 + 7 * 20)},
        {"zone 0 level 18",                       false, 0, 0,  18, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 500},
        {"zone 0 level 12",                       false, 0, 0,  12, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 400},
        {"zone 0 level 11",                       false, 0, 0,  11, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 366},
        {"zone 0 level 21",                       false, 0, 0,  21, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 750},
        {"zone 2",                                false, 2, 0,  25, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 326},
        {"zone 4",                                false, 4, 0,  25, 1, 0,       10, 34, 3, false, false, 0, 3, 400 * 300},
        {"star at level 21 doubles m",            false, 0, 0,  21, 1, 0,       50, 24, 3, true,  false, 0, 3, 10'000 * (1500 + 8 * 28)},
        {"star at level 22 triples m",            false, 0, 0,  22, 1, 0,       50, 24, 3, true,  false, 0, 3, 10'000 * (2250 + 8 * 28)},
        {"star at zone 1 adds 60 %",              false, 1, 0,  22, 1, 0,       50, 24, 3, true,  false, 0, 3, 10'000 * (366 + 220 + 8 * 20)},
        {"regular starter adds 20 %",             false, 0, 0,  20, 1, 0,       50, 24, 3, false, true,  0, 3, 10'000 * (720 + 8 * 28)},
        {"150 goals in season 3: +50 %",          false, 0, 0,  20, 1, 0,       50, 24, 3, false, false, 150, 3, 8'240'000 * 3 / 2},
        {"500 goals in season 2: capped, doubled",false, 0, 0,  20, 1, 0,       50, 24, 3, false, false, 500, 2, 8'240'000 * 2},
        {"2.5 goals a season round to 2",         false, 0, 0,  20, 1, 0,       50, 24, 3, false, false, 5, 2, 8'240'000 + 164'800},
        {"3.5 goals a season round to 4",         false, 0, 0,  20, 1, 0,       50, 24, 3, false, false, 7, 2, 8'240'000 + 329'600},
        {"midfielder 60, 5 M cash",               true, -1, 3,  18, 1, 5 * M,   60, 30, 3, false, false, 0, 3, 60 * 750},
        {"15 M cash",                             true, -1, 3,  18, 1, 15 * M,  60, 30, 3, false, false, 0, 3, 60 * 800},
        {"25 M cash",                             true, -1, 3,  18, 1, 25 * M,  60, 30, 3, false, false, 0, 3, 60 * 850},
        {"exactly 20 M is not above it",          true, -1, 3,  18, 1, 20 * M,  60, 30, 3, false, false, 0, 3, 60 * 800},
        {"exactly 10 M is not above it",          true, -1, 3,  18, 1, 10 * M,  60, 30, 3, false, false, 0, 3, 60 * 750},
        {"level 21 adds 50",                      true, -1, 3,  21, 1, 0,       60, 30, 3, false, false, 0, 3, 60 * 800},
        {"star adds 250 a point",                 true, -1, 3,  18, 1, 0,       60, 30, 3, true,  false, 0, 3, 60 * 1000},
        {"40-year-old loses 2,400",               true, -1, 3,  18, 1, 0,       60, 40, 3, false, false, 0, 3, 60 * 750 - 2400},
        {"goalkeeper 5, division 4 elsewhere",    true, -1, 29, 10, 4, 0,       5,  30, 0, false, false, 0, 3, 5 * 330},
        {"raised to 500",                         true, -1, 29, 10, 4, 0,       1,  30, 0, false, false, 0, 3, 500},
        {"full-back, division 2",                 true, -1, 97, 10, 2, 0,       10, 30, 1, false, false, 0, 3, 10 * 520},
        {"centre-back, division 3",               true, -1, 97, 10, 3, 0,       10, 30, 2, false, false, 0, 3, 10 * 460},
        {"forward, no division",                  true, -1, 29, 10, 0, 0,       10, 30, 4, false, false, 0, 3, 10 * 450},
        {"division 1 elsewhere",                  true, -1, 29, 10, 1, 0,       10, 30, 3, false, false, 0, 3, 10 * 600},
    };
    for (const Case &c : cases) {
        const int p = SetUpCase(c);
        // The flag picks which of the two functions is called; both read the same world, so a row
        // fills in every field even where its rule has no use for it.
        EXPECT_EQ(c.salary ? ComputeSalaryDemand(p) : ComputeMarketValue(p), c.expected) << c.what;
    }
}

TEST(PlayerValue, APlayerWithoutAClubHasNoValueAndAsksTheLowestWage) {
    BuildClubWorld(1);
    // At strength 90 and age 25 he would be worth a good deal in a club, so the zero below comes
    // from the missing team alone.
    const int p = AddWorldPlayer(0, 25, 90);
    PlayerAt(p).Team = -1;
    EXPECT_EQ(ComputeMarketValue(p), 0);
    // The wage has a floor where the value has none: without a club there is no level, division or
    // cash to work from, and the demand falls to the minimum instead of to zero.
    EXPECT_EQ(ComputeSalaryDemand(p), LowestSalaryDemand);
    // An index that names no player, whether 0 or 99, gives 0 as well, so callers get a number
    // rather than a read outside the table.
    EXPECT_EQ(ComputeMarketValue(0), 0);
    EXPECT_EQ(ComputeMarketValue(99), 0);
}
