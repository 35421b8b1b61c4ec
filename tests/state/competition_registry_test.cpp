/*
 * Checks the competition list that BuildCompetitionRegistry derives from the global game state,
 * together with the lookups that answer questions about a country. Each test calls ResetGame
 * before it adds leagues, because the tables are shared and leftovers would shift the results.
 * Order is part of what is checked: FindCompetition answers with an index into the list, so an
 * entry in the wrong place breaks later lookups too.
 */
#include <gtest/gtest.h>

#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
void AddLeague(int country, int divisions) {
    TLeague league{};
    league.Country = country;
    league.DivisionCount = divisions;
    Leagues.push_back(league);
}

struct Entry { int kind, region, key; };

void ExpectList(std::initializer_list<Entry> expected) {
    // A size mismatch leaves this helper at once, so the loop can't index past the end of
    // Competitions; the calling test still goes on.
    ASSERT_EQ(Competitions.size(), expected.size());
    std::size_t i = 0;
    for (const Entry &e : expected) {
        EXPECT_EQ(Competitions[i].Kind, e.kind) << i;
        EXPECT_EQ(Competitions[i].Region, e.region) << i;
        EXPECT_EQ(Competitions[i].DivisionOrZone, e.key) << i;
        ++i;
    }
}
}  // namespace

TEST(CompetitionRegistry, DivisionsOnlyInLeagueOrder) {
    ResetGame();
    AddLeague(29, 4);
    AddLeague(3, 2);
    AddLeague(154, 1);
    BuildCompetitionRegistry();
    ExpectList({{0, -1, -1}, {1, 29, 1}, {1, 29, 2}, {1, 29, 3}, {1, 29, 4}, {1, 3, 1}, {1, 3, 2}, {1, 154, 1}});
    // Entry 0 is the single kind 0 competition, 1 to 4 are country 29's divisions and 5 is country
    // 3's first, which puts its second at 6.
    EXPECT_EQ(FindCompetition(1, 3, 2), 6);
    EXPECT_EQ(FindCompetition(1, 154, 2), 0);  // above the country's division count
    // Index 0 is also the answer for a miss, but here it is the real kind 0 entry.
    EXPECT_EQ(FindCompetition(0, 29, 1), 0);
    EXPECT_EQ(FindCompetition(2, 29, -1), 0);  // cups were off
}

TEST(CompetitionRegistry, EveryCompetitionOn) {
    ResetGame();
    AddLeague(97, 2);
    AddLeague(11, 2);
    SwitchAllCompetitionsOn();
    BuildCompetitionRegistry();
    ExpectList({{0, -1, -1}, {1, 97, 1}, {1, 97, 2}, {1, 11, 1}, {1, 11, 2}, {2, 97, -1}, {2, 11, -1},
                {4, -1, 0}, {4, -1, 1}, {5, -1, -1}, {6, -1, 0}, {6, -1, 1}, {7, -1, -1}, {8, -1, -1},
                {9, -1, -1}});
    EXPECT_EQ(FindCompetition(4, 29, 0), 8);   // a country of the South American zone
    EXPECT_EQ(FindCompetition(6, 97, 0), 10);
    EXPECT_EQ(FindCompetition(4, 57, 0), 0);   // zone 2 plays no continental cup
    EXPECT_EQ(FindCompetition(9, -1, -1), 14);
}

TEST(CountryLookups, ZonesPlacesAndLeagues) {
    struct Zone { int country, zone; } zones[] = {{0, 3}, {3, 0}, {29, 1}, {131, 1}, {57, 2}, {6, 4}, {197, 5}, {201, 2}};
    for (auto z : zones) EXPECT_EQ(GetConfederation(z.country), z.zone) << z.country;
    // One counter for each zone from 0 to 5; the six expected counts add up to the 202 ids.
    int counts[6] = {};
    for (int c = 0; c < 202; ++c) ++counts[GetConfederation(c)];
    EXPECT_EQ(counts[0], 55);
    EXPECT_EQ(counts[1], 11);
    EXPECT_EQ(counts[2], 50);
    EXPECT_EQ(counts[3], 45);
    EXPECT_EQ(counts[4], 34);
    EXPECT_EQ(counts[5], 7);
    EXPECT_EQ(GetContinentalSlots(29, 4, 1), 4);
    EXPECT_EQ(GetContinentalSlots(26, 6, 1), 2);
    EXPECT_EQ(GetContinentalSlots(97, 4, 2), 4);
    EXPECT_EQ(GetContinentalSlots(27, 4, 2), 0);
    EXPECT_EQ(GetContinentalSlots(27, 6, 2), 1);
    EXPECT_EQ(GetContinentalSlots(29, 4, 2), 0);
    EXPECT_EQ(GetContinentalSlots(29, 4, 3), 0);

    ResetGame();
    AddLeague(29, 1);
    Teams.resize(4);
    Teams[0].Country = 29;
    Teams[1].Country = 3;  // a foreign club: its country has no league
    Teams[2].Country = 3;
    Teams[3].Country = 3;  // a national team, not a club
    // The two counts bound what is a club: 1 + 2 covers teams 0 to 2, so team 3 is left out
    // although its country matches.
    GameState.ClubCount = 1;
    GameState.ForeignClubCount = 2;
    EXPECT_EQ(FindLeagueOfCountry(29), 0);
    EXPECT_EQ(FindLeagueOfCountry(3), -1);
    EXPECT_EQ(CountClubsOfCountry(3), 2);
    EXPECT_TRUE(IsTopLeagueCountry(154));
    EXPECT_FALSE(IsTopLeagueCountry(29));
}
