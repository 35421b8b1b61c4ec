/*
 * Checks the links between clubs, coaches, leagues and the game state after a step of a test. The
 * caller takes the hire rows' names before the step and passes them in afterwards, so that a row
 * whose coach index now leads to someone else is noticed. The checks read the global tables and
 * change nothing. Most failures are collected, but a coach index past the table ends the check at
 * once.
 */
#include "support/career_invariants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/competition_registry.h"
#include "state/tables.h"

std::vector<std::string> HiredCoachNames() {
    std::vector<std::string> names;
    // An index outside the coach table yields an empty name instead of skipping the row, so
    // position N in the result stays hire row N.
    for (const TCoachHire &hire : CoachHires)
        names.push_back(hire.Coach >= 0 && hire.Coach < static_cast<int>(Coaches.size())
                            ? Coaches[static_cast<std::size_t>(hire.Coach)].Name.str()
                            : std::string());
    return names;
}

void ExpectCareerInvariants(const std::string &step, const std::vector<std::string> &namesBefore) {
    SCOPED_TRACE(step);
    // Rows past the game's club count are left out, and the smaller of the two sizes keeps the
    // loops inside the table.
    const int clubs = std::min<int>(GameState.ClubCount, static_cast<int>(Teams.size()));
    for (int t = 0; t < clubs; ++t) {
        const int coach = Teams[t].Coach;
        if (coach < 0) continue;
        // This has to be an ASSERT, because the next lines use the value as an index.
        ASSERT_LT(coach, static_cast<int>(Coaches.size())) << "club " << t;
        EXPECT_EQ(Coaches[coach].Team, t) << "club " << t;
        EXPECT_EQ(Coaches[coach].Employed, 1) << "club " << t;
        EXPECT_EQ(Teams[t].Human, Coaches[coach].Human) << "club " << t;
    }
    // The reverse direction catches what the first loop cannot: if coaches 3 and 5 both name club
    // 2 and club 2 names 3, only coach 5 fails, here.
    for (int c = 0; c < static_cast<int>(Coaches.size()); ++c) {
        const int team = Coaches[c].Team;
        if (team < 0 || team >= clubs) continue;
        EXPECT_EQ(Teams[team].Coach, c) << "coach " << c << " holds a club that names another";
    }
    int humanClubs = 0;
    for (int t = 0; t < clubs; ++t) humanClubs += Teams[t].Human ? 1 : 0;
    EXPECT_EQ(GameState.HumanCount, humanClubs);
    std::vector<int32_t> slots(GameState.HumanTeams.begin(), GameState.HumanTeams.end());
    // The first -1 splits the list into used and free slots; with a full list it is end(), and the
    // check of the free part passes on an empty range.
    const auto firstFree = std::find(slots.begin(), slots.end(), -1);
    EXPECT_TRUE(std::all_of(firstFree, slots.end(), [](int32_t s) { return s == -1; })) << "free slots last";
    EXPECT_TRUE(std::is_sorted(slots.begin(), firstFree)) << "human clubs ascending";
    EXPECT_EQ(firstFree - slots.begin(), humanClubs);
    for (auto s = slots.begin(); s != firstFree; ++s) EXPECT_TRUE(Teams[*s].Human) << "slot club " << *s;
    for (const TLeague &league : Leagues) {
        bool human = false;
        for (int t = 0; t < clubs; ++t) human = human || (Teams[t].Human && Teams[t].Country == league.Country);
        EXPECT_EQ(league.HasHumanClub != 0, human) << "league of country " << league.Country;
    }
    const std::vector<std::string> now = HiredCoachNames();
    for (std::size_t row = 0; row < namesBefore.size() && row < now.size(); ++row)
        EXPECT_TRUE(now[row] == namesBefore[row] || now[row].empty()) << "hire row " << row;
}
