#include <gtest/gtest.h>

#include <algorithm>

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
    std::fill(GameState.DayReferees.begin(), GameState.DayReferees.end(), -7);
    Lineups.clear();

    const ScreenRequest next = OpenFirstDayOfNewSeason();

    EXPECT_TRUE(std::none_of(GameState.DayReferees.begin(), GameState.DayReferees.end(),
                             [](int32_t r) { return r == -7; }));
    if (next.Screen == ScreenId::RoundScreen)
        EXPECT_FALSE(Lineups.empty()) << "the computer's line-ups of the day";
    else
        EXPECT_EQ(next.Screen, ScreenId::MainWindow);
}
}  // namespace
