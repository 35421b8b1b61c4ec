/*
 * Random picks of a club from a division, and the list of a team's players. A draw that hits a
 * slot without a usable club, or a club that fails the caller's test, still uses up one of the
 * tries.
 */
#include "club/division_slot_draws.h"

#include "club/team_players.h"
#include "state/random.h"
#include "state/tables.h"

int32_t DivisionSlots() { return GameState.LeagueFormat == 2 ? 20 : 10; }

int32_t DrawDivisionClub(int32_t league, int32_t division, int32_t tries, const std::function<bool(int32_t)> &fits) {
    if (league < 0 || static_cast<std::size_t>(league) >= Leagues.size() || division < 1 || division > 4) return -1;
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    for (int32_t k = 0; k < tries; ++k) {
        // Slots count from 1, hence the added 1 before the composition is read.
        const int32_t club = l.Composition(division, 1 + Random(DivisionSlots()));
        if (club >= 0 && static_cast<std::size_t>(club) < Teams.size() && fits(club)) return club;
    }
    return -1;
}

std::vector<int32_t> PlayersOf(int32_t team) {
    std::vector<int32_t> players;
    ForEachPlayerOfTeam(team, [&](int32_t p) { players.push_back(p); });
    return players;
}
