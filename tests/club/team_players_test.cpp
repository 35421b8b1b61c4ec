/*
 * Checks that walking a team's players gives the same indices in the same order whether the player
 * table is scanned or the lists behind TeamPlayersScope are used. Each test first walks with no
 * scope alive, then repeats the same calls inside one and compares.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "club/team_players.h"

namespace {
std::vector<int32_t> Visited(int32_t team) {
    std::vector<int32_t> players;
    ForEachPlayerOfTeam(team, [&](int32_t p) { players.push_back(p); });
    return players;
}

std::vector<int32_t> VisitedOfEither(int32_t a, int32_t b) {
    std::vector<int32_t> players;
    ForEachPlayerOfEitherTeam(a, b, [&](int32_t p) { players.push_back(p); });
    return players;
}

void AddPlayersOfTeams(std::initializer_list<int32_t> teams) {
    for (int32_t team : teams) {
        TPlayer p{};
        p.Team = team;
        Players.push_back(p);
    }
}
}  // namespace

TEST(TeamPlayers, ListsVisitWhatTheScanVisitsInTheSameOrder) {
    ResetGame();
    Teams.resize(3);
    AddPlayersOfTeams({-1, 2, 0, 2, -1, 1, 2, 7, 0});  // 7: a team that does not exist
    std::vector<std::vector<int32_t>> scanned;
    for (int32_t team : {0, 1, 2, 7, -1}) scanned.push_back(Visited(team));
    EXPECT_EQ(scanned[2], (std::vector<int32_t>{1, 3, 6}));
    {
        // Team 7 has no entry among the three Teams, yet the lists must answer for it as the scan
        // did.
        TeamPlayersScope outer;
        TeamPlayersScope inner;  // nested scopes share the lists
        ASSERT_NE(ActiveTeamPlayerLists(), nullptr);
        std::size_t i = 0;
        for (int32_t team : {0, 1, 2, 7, -1}) EXPECT_EQ(Visited(team), scanned[i++]) << team;
    }
    EXPECT_EQ(ActiveTeamPlayerLists(), nullptr);
}

TEST(TeamPlayers, EitherOfTwoTeamsVisitsEachOfTheirPlayersOnceInIndexOrder) {
    ResetGame();
    Teams.resize(3);
    AddPlayersOfTeams({-1, 2, 0, 2, -1, 1, 2, 7, 0, 1});
    struct Case {
        int32_t a, b;
        std::vector<int32_t> players;
    };
    // The order is by index, not team after team: team 0 holds 2 and 8, team 2 holds 1, 3 and 6,
    // and both namings give 1, 2, 3, 6, 8. A team of -1 adds nobody, though players 0 and 4 have
    // it.
    const Case cases[] = {
        {0, 2, {1, 2, 3, 6, 8}}, {2, 0, {1, 2, 3, 6, 8}}, {2, 2, {1, 3, 6}}, {-1, 1, {5, 9}},
        {1, -1, {5, 9}},         {-1, -1, {}},            {7, 1, {5, 7, 9}},
    };
    for (const Case &c : cases) EXPECT_EQ(VisitedOfEither(c.a, c.b), c.players) << c.a << " " << c.b;
    TeamPlayersScope lists;
    for (const Case &c : cases) EXPECT_EQ(VisitedOfEither(c.a, c.b), c.players) << "listed " << c.a << " " << c.b;
}
