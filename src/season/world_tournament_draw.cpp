/*
 * Chooses the host and fills the eight groups of the world national-team tournament, by draw or
 * from a fixed table. For a draw, each zone's teams are ranked and stirred, placed in eight
 * prepared groups by a fixed pattern, and the groups are then shuffled as wholes. Both ways store
 * team indices in NationalGroups and finish through CompleteNationalSetUp. Too few qualifiers do
 * not stop the draw: the missing places are carried along as -1.
 */
#include "season/world_tournament_draw.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "season/country_lists.h"
#include "season/draw_helpers.h"
#include "season/national_tournament_steps.h"
#include "season/national_tournaments.h"
#include "state/fixed_tables.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr int ZoneCount = 6;

// The qualifiers of one zone, first = best; a position past the list is an empty place.
class ZoneQualifiers {
public:
    // An empty list answers -1 for every place, which is what zone 5 gives when it has no place
    // this time.
    ZoneQualifiers() = default;
    explicit ZoneQualifiers(std::vector<RankedRow> rows) : rows_(std::move(rows)) {}
    int32_t operator[](int k) const {
        return k >= 1 && k <= static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(k - 1)].Team
                                                             : -1;
    }

private:
    std::vector<RankedRow> rows_;
};

// Positions count from 1. One past the end makes the call do nothing, so a short zone can be
// stirred with fixed positions; the lower bound is left to the caller.
void Exchange(std::vector<RankedRow> &rows, int i, int j) {
    const int n = static_cast<int>(rows.size());
    if (i <= n && j <= n)
        std::swap(rows[static_cast<std::size_t>(i - 1)], rows[static_cast<std::size_t>(j - 1)]);
}

// Ranked by level with a random tie-break; zone 0 then stirs its places 6..11, and zones 0..4 are
// stirred once more from the second place down, so the strongest team is not always first.
ZoneQualifiers QualifyZone(int zone, int hostCountry) {
    std::vector<RankedRow> rows;
    // The host is left out here because it does not have to qualify; PrepareGroups seats it
    // directly.
    for (const TNationalTeam &nation : NationalTeams)
        if (nation.Confederation == zone && nation.Country != hostCountry)
            rows.push_back({nation.Team, nation.Level, Random(100)});
    SortRankedRows(rows);
    if (zone == 0)
        for (int i = 6; i <= 11; ++i) Exchange(rows, i, 6 + Random(6));
    if (zone <= 4) {
        const int n = static_cast<int>(rows.size());
        // The partner is one of 1..n-1: with five teams, places 2 to 5 each swap with one of 1..4.
        // With fewer than two teams the loop does not run, so Random never gets a zero range.
        for (int i = 2; i <= n; ++i) Exchange(rows, i, 1 + Random(n - 1));
    }
    return ZoneQualifiers(std::move(rows));
}

using PreparedGroup = std::array<int32_t, 4>;

// Each line is a group and each column a slot. With a host, it heads the eighth group and z0[6]
// moves to the first, so zone 0 supplies 13 teams; without one, z0[6] heads the eighth group and
// z0[14] fills the gap, making 14. Either way there are 32 places.
std::array<PreparedGroup, 8> PrepareGroups(const std::array<ZoneQualifiers, ZoneCount> &z, int32_t hostTeam,
                                           bool oceaniaPlace) {
    const bool hostPlays = hostTeam >= 0;
    const auto &z0 = z[0], &z1 = z[1], &z2 = z[2], &z3 = z[3], &z4 = z[4], &z5 = z[5];
    return {{
        {z0[1], hostPlays ? z0[6] : z0[14], z1[3], z3[1]},
        {z0[2], z0[7], z1[4], z3[2]},
        {z0[3], z0[8], oceaniaPlace ? z5[1] : z1[5], z4[1]},
        {z0[4], z0[9], z2[1], z3[3]},
        {z0[5], z0[10], z2[2], z3[4]},
        {z1[1], z0[11], z2[3], z3[5]},
        {z1[2], z0[12], z2[4], z4[2]},
        {hostPlays ? hostTeam : z0[6], z0[13], z2[5], z4[3]},
    }};
}

// Swapping keeps the numbers 1..8 a permutation, so each prepared group is used exactly once.
std::array<int, 8> DrawGroupOrder() {
    std::array<int, 8> order{1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(Random(8))]);
    return order;
}
}  // namespace

int PickWorldTournamentHost() {
    // Editions 0 to 10 give rows 1 to 11; edition 11 starts again at row 1, 20 gives row 10 and 21
    // row 1. A negative edition counts as 0.
    const int edition = GameState.WorldCupEdition;
    // The first eleven editions visit every host; later ones cycle through the first ten for ever.
    GameState.HostIndex = edition <= 10 ? std::max(edition, 0) + 1 : (edition - 11) % 10 + 1;
    return HostCountries[GameState.HostIndex];
}

void DrawWorldTournament() {
    // Picked before the branch, so HostIndex is updated for fixed groups too.
    const int host = PickWorldTournamentHost();
    if (GameState.FixedWorldCupGroups) {
        SetFixedWorldGroups();
        return;
    }
    const int32_t hostTeam = FindNationalTeam(host);
    // Zone 5 has its place in half the editions; otherwise zone 1 gets a fifth one.
    const bool oceaniaPlace = Random(100) >= 50;
    std::array<ZoneQualifiers, ZoneCount> qualifiers;
    for (int zone = 0; zone < ZoneCount; ++zone)
        if (zone < 5 || oceaniaPlace) qualifiers[static_cast<std::size_t>(zone)] = QualifyZone(zone, host);
    const std::array<PreparedGroup, 8> prepared = PrepareGroups(qualifiers, hostTeam, oceaniaPlace);
    const std::array<int, 8> order = DrawGroupOrder();
    // If order starts with 3, group 1 receives the third prepared group; the slots within it keep
    // their order.
    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 4; ++s)
            GameState.NationalGroups[g][s] =
                prepared[static_cast<std::size_t>(order[static_cast<std::size_t>(g - 1)] - 1)]
                        [static_cast<std::size_t>(s - 1)];
    CompleteNationalSetUp(8, GameState.WorldCupOn);
}

void SetFixedWorldGroups() {
    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 4; ++s)
            GameState.NationalGroups[g][s] = FindNationalTeam(FixedWorldGroupTable[g][s]);
    // Cleared after use, so the next call of DrawWorldTournament makes a real draw.
    GameState.FixedWorldCupGroups = 0;
    CompleteNationalSetUp(8, GameState.WorldCupOn);
}
