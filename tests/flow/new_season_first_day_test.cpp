/*
 * Plays out a season in the shared match-day world, starts the next one and checks what opening
 * its first day does. The referees must be drawn, line-ups must exist if the round screen follows,
 * and the question about friendlies must reach the installed career port. Both tests bring the
 * standings up to date before the new season starts, and open the day last.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "club/career_prompts.h"
#include "flow/new_season_first_day.h"
#include "match/stage_transitions.h"
#include "season/season_rollover.h"
#include "state/tables.h"
#include "support/match_day_world.h"

namespace {
TEST(NewSeasonFirstDay, DrawsTheRefereesAndPicksTheLineupsWhenNobodyHasATurn) {
    StartMatchDaySeason(21, 5);
    PlayRestOfSeason();
    UpdateLeagueStandings();
    StartNewSeason();
    // The value -7 serves as a marker: an entry that still holds it afterwards was not reached by
    // the draw.
    std::fill(GameState.DayReferees.begin(), GameState.DayReferees.end(), -7);
    Lineups.clear();

    const ScreenRequest next = OpenFirstDayOfNewSeason();

    EXPECT_TRUE(std::none_of(GameState.DayReferees.begin(), GameState.DayReferees.end(),
                             [](int32_t r) { return r == -7; }));
    // Either screen may follow, but line-ups are demanded only when the round screen does.
    if (next.Screen == ScreenId::RoundScreen)
        EXPECT_FALSE(Lineups.empty()) << "the computer's line-ups of the day";
    else
        EXPECT_EQ(next.Screen, ScreenId::MainWindow);
}
}  // namespace

namespace {
// Says yes to the pre-season question and notes each planner opened.
class FriendliesPort : public AutomaticCareerPrompts {
public:
    bool WantFriendlies() override {
        ++asked;
        return answer;
    }
    void PlanFriendlies(int32_t club) override { planned.push_back(club); }
    bool answer = true;
    int asked = 0;
    std::vector<int32_t> planned;
};

TEST(NewSeasonFirstDay, AsksForFriendliesOnceAndOnYesPlansForEachHumanClub) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        StartMatchDaySeason(22, 5);
        PlayRestOfSeason();
        UpdateLeagueStandings();
        StartNewSeason();
        for (int club : {3, 9}) {
            Teams[club].Human = 1;
            // The count is raised before it is used as the index, so from a count of zero clubs 3
            // and 9 land in slots 1 and 2.
            GameState.HumanTeams[++GameState.HumanCount] = club;
        }
        auto port = std::make_shared<FriendliesPort>();
        port->answer = yes;
        std::shared_ptr<CareerPrompts> previous = InstallCareerPort(port);
        OpenFirstDayOfNewSeason();
        // The previous port goes back before the checks, so this one does not answer for later
        // tests.
        InstallCareerPort(previous);
        EXPECT_EQ(port->asked, 1);
        EXPECT_EQ(port->planned, yes ? std::vector<int32_t>({3, 9}) : std::vector<int32_t>());
    }
}
}  // namespace
