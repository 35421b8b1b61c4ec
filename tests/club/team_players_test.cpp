#include <gtest/gtest.h>

#include "club/team_players.h"

namespace {
std::vector<int32_t> Visited(int32_t team) {
    std::vector<int32_t> players;
    ForEachPlayerOfTeam(team, [&](int32_t p) { players.push_back(p); });
    return players;
}
}  // namespace

TEST(TeamPlayers, ListsVisitWhatTheScanVisitsInTheSameOrder) {
    ResetGame();
    Teams.resize(3);
    const int32_t teamOfPlayer[] = {-1, 2, 0, 2, -1, 1, 2, 7, 0};  // 7: a team that does not exist
    for (int32_t team : teamOfPlayer) {
        TPlayer p{};
        p.Team = team;
        Players.push_back(p);
    }
    std::vector<std::vector<int32_t>> scanned;
    for (int32_t team : {0, 1, 2, 7, -1}) scanned.push_back(Visited(team));
    EXPECT_EQ(scanned[2], (std::vector<int32_t>{1, 3, 6}));
    {
        TeamPlayersScope outer;
        TeamPlayersScope inner;  // nested scopes share the lists
        ASSERT_NE(ActiveTeamPlayerLists(), nullptr);
        std::size_t i = 0;
        for (int32_t team : {0, 1, 2, 7, -1}) EXPECT_EQ(Visited(team), scanned[i++]) << team;
    }
    EXPECT_EQ(ActiveTeamPlayerLists(), nullptr);
}
