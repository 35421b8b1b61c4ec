/*
 * Checks two steps of the season rollover: ageing with the retirement of veterans, and the money
 * paid by division. Both depend on random draws, so a scoped guard fixes the draw while the step
 * runs. Each step is tried on human and computer clubs, which are treated differently.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "season/season_rollover.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/small_world.h"

namespace {
struct RandomSourceGuard {
    explicit RandomSourceGuard(int32_t value) {
        // A draw below n must stay in range, so a fixed value that is too large becomes n - 1, the
        // highest possible draw.
        InstallRandomSource([value](int32_t n) { return value < n ? value : n - 1; });
    }
    ~RandomSourceGuard() { InstallRandomSource({}); }
};

// The threshold is judged on the age after the birthday and must be exceeded: at 36 an outfield
// player goes on 51 but stays on 50, and a goalkeeper goes on 71 but stays on 70.
TEST(VeteranRetirement, RetiresAboveTheThresholdOfTheNewAgeAtComputerClubsOnly) {
    struct Case {
        std::string what;
        int age;  // before the birthday
        int group;
        bool human;
        int draw;
        bool retires;
    } cases[] = {
        {"a 35-year-old turns 36 and draws 51", 35, 3, false, 51, true},
        {"a 35-year-old turns 36 and draws 50", 35, 3, false, 50, false},
        {"a goalkeeper turning 36 needs more than 70", 35, 0, false, 70, false},
        {"a goalkeeper turning 36 draws 71", 35, 0, false, 71, true},
        {"a 34-year-old is never at risk", 34, 3, false, 99, false},
        {"a 48-year-old turning 49 always goes", 48, 3, false, 0, true},
        {"a human club's veteran never retires here", 48, 3, true, 99, false},
    };
    for (const Case &c : cases) {
        BuildClubWorld(2);
        AddStandardSquad(0, 50);
        if (c.human) MakeHuman(0);
        const int veteran = AddPlayer(0, c.group, 0, 55);
        PlayerAt(veteran).Age = c.age;
        PlayerAt(veteran).ForSale = 1;
        const std::size_t before = Players.size();
        {
            RandomSourceGuard draws(c.draw);
            AgePlayersAndRetireVeterans();
        }
        EXPECT_EQ(PlayerAt(veteran).Age, c.age + 1) << c.what;
        EXPECT_EQ(PlayerAt(veteran).Team, c.retires ? -1 : 0) << c.what;
        // A retired player keeps his record with team -1, so the list grows by the one youth who
        // replaces him in the same position.
        EXPECT_EQ(Players.size(), before + (c.retires ? 1 : 0)) << c.what;
        if (c.retires) {
            const TPlayer &youth = Players.back();
            EXPECT_EQ(youth.Team, 0) << c.what;
            EXPECT_EQ(youth.Position, c.group) << c.what;
            EXPECT_LT(youth.Age, 36) << c.what;
        }
        // Computer clubs have the sale mark cleared whether the player retires or not; a human
        // club's mark is left alone.
        EXPECT_EQ(PlayerAt(veteran).ForSale, c.human ? 1 : 0) << c.what;
    }
}
}  // namespace

namespace {
// A human club in division 1 goes from 1,000 to 3,001,000, while a computer club's old 1,000 is
// replaced and leaves no trace in 10,999,999.
TEST(DivisionMoney, HumanClubsAreAddedTheirDivisionsMoneyAndComputerClubsStartAfresh) {
    struct Case {
        int division;
        bool human;
        int64_t cashAfter;  // in whole units, from 1,000 and with every draw at its highest
        int32_t statement;
    } cases[] = {
        {1, true, 3'001'000, 3'000'000}, {2, true, 1'501'000, 1'500'000}, {3, true, 1'001'000, 1'000'000},
        {4, true, 801'000, 800'000},     {0, true, 1'000, 0},             {1, false, 10'999'999, 0},
        {2, false, 5'999'999, 0},        {3, false, 2'999'999, 0},        {4, false, 999'999, 0},
        {0, false, 399'999, 0},
    };
    BuildClubWorld(static_cast<int>(std::size(cases)));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        TTeam &club = Club(static_cast<int>(k));
        club.Division = cases[k].division;
        club.Cash = UnitsToCurrency(1'000);
        if (cases[k].human) MakeHuman(static_cast<int>(k));
    }
    {
        // This gives n - 1 for every n up to 1,000,001, so the computer clubs get the top of their
        // range.
        RandomSourceGuard highest(1'000'000);
        PayDivisionMoney();
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case &c = cases[k];
        EXPECT_EQ(Club(static_cast<int>(k)).Cash, UnitsToCurrency(c.cashAfter))
            << "division " << c.division << (c.human ? " human" : " computer");
        // The statement holds whole units, unlike the converted cash, and stays 0 for computer
        // clubs.
        EXPECT_EQ(Finances[k].DivisionMoney, c.statement) << "division " << c.division;
    }
}
}  // namespace
