/*
 * Ranks one country's clubs by a banded level and fills a list of fixed size with the best ten.
 * Each club gets its key and a random number while the rows are built, so the outcome depends on
 * the order of the draws, and two calls may rank the same clubs differently.
 */
#include "season/top_clubs.h"

#include <algorithm>
#include <vector>

#include "season/draw_helpers.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// Levels in one band get the same key, which leaves their order to the random number: 18 and 19
// both give 18, 16 and 17 both give 17. Below 16 each level stands alone.
int LevelBand(int level) {
    if (level >= 20) return 20;
    if (level >= 18) return 18;
    if (level >= 16) return 17;
    return level;
}

// From the second season a strong club may slip one band, one chance in twelve.
int SeedingKey(int level) {
    int key = LevelBand(level);
    // The chance is drawn only for these keys and only from season 2. Key 20 becomes 18; 18 and 17
    // both become 16, still above a level 15 club.
    if (GameState.Season >= 2 && (key == 20 || key == 18 || key == 17) && Random(12) == 1)
        key -= key == 17 ? 1 : 2;
    return key;
}
}  // namespace

void PickTopClubsOfCountry(int country, TopClubList &out) {
    for (int32_t &entry : out) entry = -1;
    std::vector<RankedRow> rows;
    const int clubs =
        std::min<int>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int>(Teams.size()));
    for (int team = 0; team < clubs; ++team) {
        if (Teams[static_cast<std::size_t>(team)].Country != country) continue;
        RankedRow row;
        row.Team = team;
        row.Key = SeedingKey(Teams[static_cast<std::size_t>(team)].Level);
        row.Random = Random(100);
        rows.push_back(row);
    }
    SortRankedRows(rows);
    const int taken = std::min<int>(10, static_cast<int>(rows.size()));
    for (int k = 0; k < taken; ++k) out[k + 1] = rows[static_cast<std::size_t>(k)].Team;
    out[11] = taken;
}
