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

namespace {
// Everything a played match leaves behind that the skipped recomputations could change.
struct MatchOutcome {
    std::vector<int32_t> numbers;
    bool operator==(const MatchOutcome &) const = default;
};

MatchOutcome PlaySeeded(uint64_t seed, bool instant) {
    const int32_t home = BuildTwoClubWorld();
    // Older players tire below the computer's threshold, so late substitutions come into play.
    for (std::size_t p = 1; p < Players.size(); ++p) Players[p].Age = 22 + static_cast<int32_t>(p % 18);
    SeedRandom(seed);
    const THeadlessFixture fixture{home, home + 1};
    SetUpHeadlessSection(std::span<const THeadlessFixture>(&fixture, 1));
    InstantSimulation = instant;
    PlaySection();
    const jogos &m = RoundMatches[1];
    MatchOutcome o;
    o.numbers = {m.HomeGoals, m.AwayGoals, m.Shots[1], m.Shots[2], m.Possession[1], m.BallsWon[2],
                 m.Fouls[1], m.PassesCompleted[2], m.LastTick, static_cast<int32_t>(RandomState() & 0x7FFFFFFF)};
    for (const TMatchEvent &e : DayEvents) o.numbers.insert(o.numbers.end(), {e.Kind, e.Player, e.Value, e.Tick});
    for (const TLineup &l : Lineups) o.numbers.insert(o.numbers.end(), l.ZoneAttack.begin(), l.ZoneAttack.end());
    return o;
}
}  // namespace

TEST(MatchSimulation, ASectionSimulatedAtOnceEndsAsOnTheClock) {
    // Between two computer sides the two ways of playing differ only in how often the engine looks
    // again at unchanged line-ups, so every seeded match must come out the same.
    for (uint64_t seed = 1; seed <= 200; ++seed)
        ASSERT_EQ(PlaySeeded(seed, true), PlaySeeded(seed, false)) << "seed " << seed;
}

TEST(MatchSimulation, AListOfMatchesIsPlayedSlotBySlotToEachLastTick) {
    BuildClubWorld(6);
    for (int32_t club = 0; club < 6; ++club) AddStandardSquad(club, 40 + 8 * club);
    SeedRandom(99);
    const THeadlessFixture fixtures[] = {{0, 1}, {2, 3}, {4, 5}};
    PlayHeadlessMatches(fixtures);
    ASSERT_EQ(RoundMatchCount, 3);
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const jogos &m = RoundMatches[static_cast<std::size_t>(slot)];
        EXPECT_EQ(m.HomeTeam, fixtures[slot - 1].Home);
        EXPECT_EQ(m.Tick, m.LastTick) << slot;
        EXPECT_GE(m.LastTick, 184);
        EXPECT_LE(m.LastTick, 190);
        EXPECT_EQ(m.Possession[1] + m.Possession[2], m.Tick);
        for (const std::string &fault : MatchInconsistencies(slot)) ADD_FAILURE() << "slot " << slot << ": " << fault;
    }
    for (const TMatchEvent &e : DayEvents) {
        EXPECT_GE(e.Match, 1);
        EXPECT_LE(e.Match, 3);
    }
    EXPECT_EQ(RoundMatches[4].Tick, 0);
}
