/*
 * Checks the lookups that turn a round, a leg and a match number into a home and away club, for
 * leagues of 20 and 10 and for a group of 4. Whole rounds are gathered through one helper and
 * compared with written-out tables, then tested for the properties a schedule must have: no
 * repeated meeting, even home games and a mirrored second leg. Numbers outside a table must throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "season/pairing_tables.h"

namespace {
using PairFunction = std::function<FixturePair(int, int, int)>;

// Matches count from 1, and the pairs keep match order, so comparing the result with a table
// checks order as well as content.
std::vector<FixturePair> Round(const PairFunction &pair, int round, int matches, int leg = 1) {
    std::vector<FixturePair> pairs;
    for (int m = 1; m <= matches; ++m) pairs.push_back(pair(round, leg, m));
    return pairs;
}
}  // namespace

TEST(PairingTables, TwentyClubRoundsReadAsTheBergerTable) {
    const std::vector<FixturePair> round1 = {{1, 20}, {2, 19}, {3, 18}, {4, 17}, {5, 16},
                                             {6, 15}, {7, 14}, {8, 13}, {9, 12}, {10, 11}};
    const std::vector<FixturePair> round2 = {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7},
                                             {16, 6},  {17, 5},  {18, 4}, {19, 3}, {1, 2}};
    const std::vector<FixturePair> round19 = {{10, 20}, {11, 9}, {12, 8}, {13, 7}, {14, 6},
                                              {15, 5},  {16, 4}, {17, 3}, {18, 2}, {19, 1}};
    EXPECT_EQ(Round(GetFixturePair20, 1, 10), round1);
    EXPECT_EQ(Round(GetFixturePair20, 2, 10), round2);
    EXPECT_EQ(Round(GetFixturePair20, 19, 10), round19);
}

TEST(PairingTables, EveryClubMeetsEveryOtherOnceAndHomeGamesAreBalanced) {
    struct Case {
        int teams;
        PairFunction pair;
    };
    const Case cases[] = {{20, GetFixturePair20}, {10, GetFixturePair10}, {4, GetFixturePair4}};
    for (const Case &c : cases) {
        std::set<std::pair<int, int>> met;
        // One extra element lets club numbers, which start at 1, serve as indexes.
        std::vector<int> home(static_cast<std::size_t>(c.teams) + 1);
        for (int round = 1; round < c.teams; ++round)
            for (const FixturePair &p : Round(c.pair, round, c.teams / 2)) {
                // The smaller number goes first, so 3-18 and 18-3 are the same key and a reversed
                // repeat is caught too.
                EXPECT_TRUE(met.insert({std::min(p.Home, p.Away), std::max(p.Home, p.Away)}).second)
                    << c.teams << " teams: " << p.Home << "-" << p.Away << " twice";
                ++home[static_cast<std::size_t>(p.Home)];
            }
        // With 20 clubs this is 20 * 19 / 2 = 190 meetings, the same as 19 rounds of 10 matches.
        EXPECT_EQ(met.size(), static_cast<std::size_t>(c.teams * (c.teams - 1) / 2));
        if (c.teams == 4) continue;  // the group table is not a Berger table
        // An odd number of rounds cannot split evenly: of 20 clubs, 1 to 10 host 10 times and 11
        // to 20 host 9 times, 190 in all.
        for (int team = 1; team <= c.teams; ++team)
            EXPECT_EQ(home[static_cast<std::size_t>(team)],
                      team <= c.teams / 2 ? c.teams / 2 : c.teams / 2 - 1)
                << c.teams << " teams, team " << team;
    }
}

TEST(PairingTables, TheSecondLegMirrorsTheFirst) {
    const std::vector<FixturePair> group = {{1, 2}, {3, 4}, {1, 3}, {4, 2}, {4, 1}, {2, 3}};
    std::vector<FixturePair> read;
    for (int round = 1; round <= 3; ++round)
        for (const FixturePair &p : Round(GetFixturePair4, round, 2)) read.push_back(p);
    EXPECT_EQ(read, group);
    for (int round = 1; round <= 9; ++round)
        for (int m = 1; m <= 5; ++m) {
            const FixturePair first = GetFixturePair10(round, 1, m), second = GetFixturePair10(round, 2, m);
            EXPECT_EQ(second, (FixturePair{first.Away, first.Home}));
        }
    // Match 2 of round 2 is 4-2 in the first leg, so the second leg turns it into 2-4.
    EXPECT_EQ(GetFixturePair4(2, 2, 2), (FixturePair{2, 4}));
}

TEST(PairingTables, AStrayRoundOrMatchIsRefused) {
    // Each call is one step outside its range: round 20 of 19, match 6 of 5, and round 0.
    EXPECT_THROW(GetFixturePair20(20, 1, 1), std::out_of_range);
    EXPECT_THROW(GetFixturePair10(1, 1, 6), std::out_of_range);
    EXPECT_THROW(GetFixturePair4(0, 1, 1), std::out_of_range);
}
