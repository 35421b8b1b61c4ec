#pragma once
// The players of one team in player-index order. A loop over a team's players would otherwise scan
// the whole Players table, which holds tens of thousands of rows: on a day when every club picks a
// line-up that is clubs x players. While a TeamPlayersScope is alive, the teams' lists are built
// once and the loops use them; they visit the same players in the same order as the scan.
#include <cstdint>
#include <utility>
#include <vector>

#include "state/tables.h"

// Builds every team's player list for as long as it lives. A player who changes team meanwhile
// must do so through the moves of club/player_moves.h, which keep the lists true.
class TeamPlayersScope {
public:
    TeamPlayersScope();
    ~TeamPlayersScope();
    TeamPlayersScope(const TeamPlayersScope &) = delete;
    TeamPlayersScope &operator=(const TeamPlayersScope &) = delete;
};

// The lists of the scope alive, or nullptr.
const std::vector<std::vector<int32_t>> *ActiveTeamPlayerLists();

// Keeps the lists of a living scope true to a player's move from one team to another; from -1 for
// a player just appended, to -1 for one who leaves. Without a scope it does nothing.
void NotePlayerTeamChange(int32_t player, int32_t from, int32_t to);

// Calls visit(player index) for every player 1..last whose Team is team, in index order.
template <class Visit>
void ForEachPlayerOfTeam(int32_t team, Visit &&visit) {
    const auto *lists = ActiveTeamPlayerLists();
    if (lists && team >= 0 && static_cast<std::size_t>(team) < lists->size()) {
        for (int32_t player : (*lists)[static_cast<std::size_t>(team)]) visit(player);
        return;
    }
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Team == team) visit(static_cast<int32_t>(i));
}

// Calls visit(player index) once for every player 1..last whose Team is a or b, in index order; a
// negative team stands for no team (not for the players without a club). With a scope alive the
// two lists are merged, so a match's two squads cost their size and not the table's.
template <class Visit>
void ForEachPlayerOfEitherTeam(int32_t a, int32_t b, Visit &&visit) {
    if (a < 0) std::swap(a, b);
    if (a < 0) return;
    if (b < 0 || b == a) {
        ForEachPlayerOfTeam(a, visit);
        return;
    }
    const auto *lists = ActiveTeamPlayerLists();
    const auto listed = [&](int32_t team) { return lists && static_cast<std::size_t>(team) < lists->size(); };
    if (!listed(a) || !listed(b)) {
        for (std::size_t i = 1; i < Players.size(); ++i)
            if (Players[i].Team == a || Players[i].Team == b) visit(static_cast<int32_t>(i));
        return;
    }
    const std::vector<int32_t> &first = (*lists)[static_cast<std::size_t>(a)];
    const std::vector<int32_t> &second = (*lists)[static_cast<std::size_t>(b)];
    auto x = first.begin(), y = second.begin();
    while (x != first.end() || y != second.end())
        visit(y == second.end() || (x != first.end() && *x < *y) ? *x++ : *y++);
}
