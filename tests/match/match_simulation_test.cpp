// Whole matches played headless: seeded batches between identical squads, and every played slot
// checked for consistency of line-ups, statistics and event rows.
#include <gtest/gtest.h>

#include "match/headless_match.h"
#include "support/match_consistency.h"
#include "support/small_world.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
struct BatchTotals {
    int matches = 0;
    long homeGoals = 0;
    long awayGoals = 0;
    long redCards = 0;
    long injuries = 0;
    std::vector<std::string> faults;
};

// Plays seeded matches between two identical squads, rebuilding the world before each so that
// energy, cards and injuries of one match never carry into the next.
BatchTotals PlayBatch(int matches, uint64_t seed) {
    BatchTotals totals;
    SeedRandom(seed);
    for (int k = 0; k < matches; ++k) {
        const uint64_t state = RandomState();
        const int32_t home = BuildTwoClubWorld();
        SetRandomState(state);
        const jogos m = PlayHeadlessMatch(home, home + 1);
        ++totals.matches;
        totals.homeGoals += m.HomeGoals;
        totals.awayGoals += m.AwayGoals;
        totals.redCards += m.RedCards[1] + m.RedCards[2];
        totals.injuries += m.Injuries[1] + m.Injuries[2];
        for (const std::string &f : MatchInconsistencies(1)) totals.faults.push_back(f);
    }
    return totals;
}
}  // namespace

TEST(MatchSimulation, IdenticalSquadsScoreAlikeAtHomeAndAway) {
    const BatchTotals t = PlayBatch(2000, 0x51DE);
    const double home = static_cast<double>(t.homeGoals) / t.matches;
    const double away = static_cast<double>(t.awayGoals) / t.matches;
    std::printf("home %.3f away %.3f reds %.3f injuries %.3f\n", home, away,
                static_cast<double>(t.redCards) / t.matches, static_cast<double>(t.injuries) / t.matches);
    EXPECT_NEAR(home, away, 0.15);
    EXPECT_TRUE(t.faults.empty()) << t.faults.front();
}
