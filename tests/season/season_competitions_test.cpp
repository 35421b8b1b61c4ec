/*
 * Builds a whole season from a seed and checks the fixtures, teams and game state it leaves in the
 * global tables. One test compares separate builds byte for byte, the other walks the fixtures and
 * counts them by kind. BuildSeason returns copies, so one build can be held while the next
 * overwrites the globals.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
struct SeasonDraws {
    std::vector<TFixture> fixtures;
    TGameState state;
    std::vector<TTeam> teams;
};

// Three chosen countries, every competition on, in a year with club cups and the world tournament.
SeasonDraws BuildSeason(uint64_t seed) {
    StartThreeCountrySeason(seed);
    return {Fixtures, GameState, Teams};
}

bool SameBytes(const SeasonDraws &a, const SeasonDraws &b) {
    // Sizes are compared first, so memcmp never reads past the shorter vector. Raw bytes count,
    // padding included, so two equal builds must agree there too.
    return a.fixtures.size() == b.fixtures.size() && a.teams.size() == b.teams.size() &&
           std::memcmp(a.fixtures.data(), b.fixtures.data(), a.fixtures.size() * sizeof(TFixture)) == 0 &&
           std::memcmp(a.teams.data(), b.teams.data(), a.teams.size() * sizeof(TTeam)) == 0 &&
           std::memcmp(&a.state, &b.state, sizeof(TGameState)) == 0;
}

// Matches the draws have filled: leagues, the cups' first phase, the continental groups.
bool IsDrawn(const TFixture &f) {
    if (f.Kind == 1) return true;
    // A country with fewer than two divisions has round 2 of its cup filled from the start as
    // well.
    if (f.Kind == 2)
        return f.Round == 1 ||
               (f.Round == 2 && Leagues[static_cast<std::size_t>(f.Region)].DivisionCount < 2);
    return f.Round <= 3;
}
}  // namespace

TEST(SeasonStart, TheSameSeedGivesTheSameSeason) {
    const SeasonDraws first = BuildSeason(11);
    const SeasonDraws again = BuildSeason(11);
    EXPECT_TRUE(SameBytes(first, again));
    EXPECT_FALSE(SameBytes(first, BuildSeason(12)));
}

TEST(SeasonStart, EveryCompetitionIsThereAndNoMatchIsPlayedAgainstMinusOne) {
    BuildSeason(11);
    std::vector<int> perKind(10);
    for (const TFixture &f : Fixtures) {
        ++perKind[static_cast<std::size_t>(f.Kind)];
        if (IsDrawn(f)) {
            EXPECT_TRUE(f.HomeTeam >= 0 && f.AwayTeam >= 0) << "kind " << f.Kind << " round " << f.Round;
            EXPECT_NE(f.HomeTeam, f.AwayTeam);
        } else {
            EXPECT_TRUE(f.HomeTeam == -1 && f.AwayTeam == -1) << "a later round waits for its draw";
        }
        EXPECT_NE(f.Date, 0) << "kind " << f.Kind;
    }
    // A double round robin of 20 clubs is 20 x 19 = 380 matches, so five such divisions make 1900.
    EXPECT_EQ(perKind[1], 2 * 380 + 2 * 380 + 380);
    // 62 matches are 31 ties of two legs, what a 32-club knockout needs; 30 are 15 such ties, for
    // 16 clubs.
    EXPECT_EQ(perKind[2], 62 + 62 + 30);
    EXPECT_EQ(perKind[4], 252);
    EXPECT_EQ(perKind[6], 252);
    EXPECT_TRUE(GameState.WorldCupOn);
    EXPECT_GE(GameState.NationalGroups[8][4], 0);
}
