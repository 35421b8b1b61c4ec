// Whole matches played headless: seeded batches between identical squads, and every played slot
// checked for consistency of line-ups, statistics and event rows.
#include <gtest/gtest.h>

#include "match/engine_state.h"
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
BatchTotals PlayBatch(int matches, uint64_t seed, bool watchedHumanHome = false) {
    BatchTotals totals;
    SeedRandom(seed);
    for (int k = 0; k < matches; ++k) {
        const uint64_t state = RandomState();
        const int32_t home = BuildTwoClubWorld();
        SetRandomState(state);
        if (watchedHumanHome) Teams[static_cast<std::size_t>(home)].Human = 1;
        const THeadlessFixture fixture{home, home + 1};
        SetUpHeadlessSection(std::span<const THeadlessFixture>(&fixture, 1));
        InstantSimulation = false;  // the dialogs of the human side go through the automatic port
        PlaySection();
        const jogos &m = RoundMatches[1];
        ++totals.matches;
        totals.homeGoals += m.HomeGoals;
        totals.awayGoals += m.AwayGoals;
        totals.redCards += m.RedCards[1] + m.RedCards[2];
        totals.injuries += m.Injuries[1] + m.Injuries[2];
        for (const std::string &f : MatchInconsistencies(1)) totals.faults.push_back(f);
    }
    return totals;
}
// One seeded batch of 2,000 matches shared by the tests below.
const BatchTotals &SeededBatch() {
    static const BatchTotals batch = PlayBatch(2000, 0x51DE);
    return batch;
}
}  // namespace

TEST(MatchSimulation, EveryPlayedMatchIsConsistent) {
    const BatchTotals &t = SeededBatch();
    EXPECT_TRUE(t.faults.empty()) << t.faults.front();
}

TEST(MatchSimulation, GoalsCardsAndInjuriesComeAtAPlausibleRate) {
    const BatchTotals &t = SeededBatch();
    const double goals = static_cast<double>(t.homeGoals + t.awayGoals) / t.matches;
    EXPECT_GT(goals, 1.2);
    EXPECT_LT(goals, 4.5);
    EXPECT_LT(static_cast<double>(t.redCards) / t.matches, 1.0);
    EXPECT_GT(t.redCards, 0);
    EXPECT_GT(t.injuries, 0);
}

TEST(MatchSimulation, IdenticalSquadsScoreAlikeAtHomeAndAway) {
    const BatchTotals &t = SeededBatch();
    const double home = static_cast<double>(t.homeGoals) / t.matches;
    const double away = static_cast<double>(t.awayGoals) / t.matches;
    // The engine gives the home side no advantage of its own: any gap is the noise of the batch,
    // while a zone left unmirrored for one side opens a gap of 0.2 goals or more.
    EXPECT_NEAR(home, away, 0.15);
}

TEST(MatchSimulation, AWatchedHumanSideThroughTheAutomaticPortStaysConsistent) {
    const BatchTotals t = PlayBatch(300, 0xC0A7, true);
    EXPECT_TRUE(t.faults.empty()) << t.faults.front();
    EXPECT_GT(t.homeGoals + t.awayGoals, 300);
}
