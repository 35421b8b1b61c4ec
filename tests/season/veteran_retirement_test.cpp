/*
 * Runs the yearly ageing on a small club with one veteran and checks who retires and who replaces
 * him. A fixed random source makes every retirement draw known, so each case can sit right at a
 * threshold.
 */
#include <gtest/gtest.h>

#include <string>

#include "season/season_rollover.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/small_world.h"

namespace {
// Holds the random source at one value for a scope and takes it out again at the end. The value is
// cut to n - 1 so an answer stays in range: 99 asked for a draw below 6 gives 5.
struct RandomSourceGuard {
    explicit RandomSourceGuard(int32_t value) {
        InstallRandomSource([value](int32_t n) { return value < n ? value : n - 1; });
    }
    ~RandomSourceGuard() { InstallRandomSource({}); }
};

TEST(VeteranRetirement, RetiresAboveTheThresholdOfTheNewAgeAtComputerClubsOnly) {
    // Draws come in pairs around a threshold: at 36 an outfield player stays on 50 and goes on 51,
    // a goalkeeper stays on 70 and goes on 71.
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
        // Counted after the squad and the veteran are in, so any growth comes from the rollover
        // alone.
        const std::size_t before = Players.size();
        {
            RandomSourceGuard draws(c.draw);
            AgePlayersAndRetireVeterans();
        }
        EXPECT_EQ(PlayerAt(veteran).Age, c.age + 1) << c.what;
        // A retired player keeps his row and only loses his club, so player indices stay valid.
        // The newcomer is appended, which is why the table grows by one.
        EXPECT_EQ(PlayerAt(veteran).Team, c.retires ? -1 : 0) << c.what;
        EXPECT_EQ(Players.size(), before + (c.retires ? 1 : 0)) << c.what;
        if (c.retires) {
            const TPlayer &youth = Players.back();
            EXPECT_EQ(youth.Team, 0) << c.what;
            EXPECT_EQ(youth.Position, c.group) << c.what;
            EXPECT_LT(youth.Age, 36) << c.what;
        }
        // At computer clubs the sale mark is cleared even for a veteran who stays; a human club's
        // mark is left alone.
        EXPECT_EQ(PlayerAt(veteran).ForSale, c.human ? 1 : 0) << c.what;
    }
}
}  // namespace
