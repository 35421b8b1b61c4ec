/*
 * Builds and maintains the per-team player lists that all living scopes share. The outermost scope
 * fills them in one pass over Players, nested scopes only raise the counter, and moves in between
 * are patched in by NotePlayerTeamChange.
 */
#include "club/team_players.h"

#include <algorithm>

namespace {
std::vector<std::vector<int32_t>> lists;
int activeScopes = 0;
}  // namespace

TeamPlayersScope::TeamPlayersScope() {
    if (activeScopes++ > 0) return;  // an outer scope already holds the lists
    // The lists keep their storage from one scope to the next: a day opens several.
    lists.resize(Teams.size());
    for (std::vector<int32_t> &list : lists) list.clear();
    for (std::size_t i = 1; i < Players.size(); ++i) {
        int32_t team = Players[i].Team;
        if (team >= 0 && static_cast<std::size_t>(team) < lists.size())
            lists[static_cast<std::size_t>(team)].push_back(static_cast<int32_t>(i));
    }
}

// The lists are not emptied here; at count 0 they are merely no longer handed out, and the next
// outermost scope refills them.
TeamPlayersScope::~TeamPlayersScope() { --activeScopes; }

const std::vector<std::vector<int32_t>> *ActiveTeamPlayerLists() { return activeScopes > 0 ? &lists : nullptr; }

void NotePlayerTeamChange(int32_t player, int32_t from, int32_t to) {
    if (activeScopes == 0) return;
    const auto listOf = [](int32_t team) -> std::vector<int32_t> * {
        return team >= 0 && static_cast<std::size_t>(team) < lists.size() ? &lists[static_cast<std::size_t>(team)]
                                                                          : nullptr;
    };
    if (std::vector<int32_t> *old = listOf(from)) std::erase(*old, player);
    // Inserting at the lower bound keeps the index order that the merge of two squads relies on.
    if (std::vector<int32_t> *now = listOf(to)) now->insert(std::lower_bound(now->begin(), now->end(), player), player);
}
