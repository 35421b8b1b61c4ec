// Match ratings: a midfielder of a side that lost 0-1 with even statistics, so that only his own
// events move his rating.
#include <gtest/gtest.h>

#include "match/player_ratings.h"
#include "support/scripted_random.h"
#include "support/small_world.h"
#include "state/tables.h"

TEST(PlayerRatings, OwnEventsMoveTheRating) {
    struct Case {
        const char *what;
        std::vector<int32_t> kinds;  // rows of the rated player, value -1 except cards and substitutions
        float rating;
    };
    const Case cases[] = {
        {"nothing", {}, 6.0f},
        {"a goal", {EventGoal}, 7.0f},
        {"an own goal", {EventOwnGoal}, 5.0f},
        {"a caution", {EventCard * 10 + CardCaution}, 5.0f},
        {"sent off", {EventCard * 10 + CardSentOff}, 3.0f},
        {"came on late", {-170}, 0.0f},
        {"came on late and scored", {-170, EventGoal}, 6.0f},
    };
    for (const Case &c : cases) {
        SetUpSmallMatch();
        jogos &m = RoundMatches[1];
        m.AwayGoals = 1;
        TLineup &home = Lineups[0];
        home.Positions[5] = 12;  // a holding midfielder's square
        const int32_t player = home.Players[5];
        for (int32_t kind : c.kinds) {
            if (kind < 0)
                DayEvents.push_back({EventSubstitution, m.HomeTeam, home.Bench[4], player, -kind, 1});
            else if (kind > 100)
                DayEvents.push_back({EventCard, m.HomeTeam, player, kind % 10, 50, 1});
            else
                DayEvents.push_back({kind, m.HomeTeam, player, -1, 60, 1});
        }
        // Every chance draw misses: no bonus for the square, no lucky 8.0, the lowest floor.
        ScriptedRandom script{0, 0, 0};
        EXPECT_FLOAT_EQ(RatePlayer(player, 1, m.HomeTeam, 12), c.rating) << c.what;
    }
}

TEST(PlayerRatings, AKeeperFacingFewShotsIsRatedByTheDraw) {
    SetUpSmallMatch();
    jogos &m = RoundMatches[1];
    m.Shots[2] = 2;
    const int32_t keeper = Lineups[0].Players[GoalkeeperSlot];
    ScriptedRandom script{2};  // fewer than three shots faced: 5 + Random(3)
    EXPECT_FLOAT_EQ(RatePlayer(keeper, 1, m.HomeTeam, 1), 7.0f);
}
