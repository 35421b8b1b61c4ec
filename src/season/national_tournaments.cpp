/*
 * Each set-up runs the same sequence: reset the shared tournament state, fill the groups, then let
 * a completion step mark and rank the participants. The two continental set-ups turn country ids
 * from fixed entry tables into team indexes with FindNationalTeam, and a -1 from it stays in the
 * group as an unfilled place. That is why CompleteNationalSetUp must run after the last group is
 * written. The player strength roll is independent of the draws.
 */
#include "season/national_tournaments.h"

#include <array>
#include <vector>

#include "season/country_lists.h"
#include "season/draw_helpers.h"
#include "season/national_tournament_steps.h"
#include "season/world_tournament_draw.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// The continental tournaments' host tables hold seven rows, visited in turn for 56 editions.
int ContinentalHostIndex(int edition) { return edition >= 0 && edition <= 55 ? edition % 7 + 1 : 1; }

// A pot of country ids in random order: each gets a draw 0..99, highest first.
std::vector<RankedRow> ShuffledPot(const std::array<int32_t, 8> &pot) {
    std::vector<RankedRow> rows;
    for (int32_t country : pot) rows.push_back({country, 0, Random(100)});
    SortRankedRows(rows);
    return rows;
}

struct PotPick {
    int Pot = 0;    // 0 A, 1 B, 2 C
    int Place = 0;  // 1..8 after the pot's shuffle
};

// Groups 1..4, slots 1..4: the two best pots fill most places, pot C the last two.
constexpr PotPick EuropeanGroupPicks[4][4] = {
    {{0, 1}, {0, 5}, {1, 1}, {1, 5}},
    {{0, 2}, {0, 6}, {1, 2}, {1, 6}},
    {{0, 3}, {0, 7}, {1, 3}, {2, 1}},
    {{0, 4}, {0, 8}, {1, 4}, {2, 2}},
};

// Levels 11..25 read the table at level - 11, so level 13 gives 19. A level outside 1..25 has base
// 0 and leaves only the random part and the bonuses.
int StrengthBase(int level) {
    static constexpr int fromEleven[] = {15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 50, 55, 60, 65, 70};
    if (level >= 1 && level <= 5) return 7;
    if (level >= 6 && level <= 10) return 12;
    if (level >= 11 && level <= 25) return fromEleven[level - 11];
    return 0;
}
}  // namespace

void SetUpWorldTournament() {
    ResetNationalTournamentState();
    DrawWorldTournament();
}

void SetUpSouthAmericanTournament() {
    ResetNationalTournamentState();
    // One of five entry lists, numbered from 1. Its entries count from 1 too: group 2, slot 3
    // reads entry 4 * 1 + 3 = 7.
    const auto &list = SouthAmericanEntryLists[1 + Random(5)];
    for (int g = 1; g <= 3; ++g)
        for (int s = 1; s <= 4; ++s) GameState.NationalGroups[g][s] = FindNationalTeam(list[4 * (g - 1) + s]);
    CompleteNationalSetUp(3, GameState.AmericasNationsCupOn);
    // Edition 9 gives 9 % 7 + 1 = row 3; an edition outside 0..55 falls back to row 1.
    GameState.HostIndex = ContinentalHostIndex(GameState.AmericasNationsCupEdition);
}

void SetUpEuropeanTournament() {
    ResetNationalTournamentState();
    std::array<std::vector<RankedRow>, 3> pots;
    for (std::size_t p = 0; p < pots.size(); ++p) pots[p] = ShuffledPot(EuropeanEntryPots[p]);
    for (int g = 1; g <= 4; ++g)
        for (int s = 1; s <= 4; ++s) {
            // Picks count places from 1 and vectors from 0, hence the - 1 below. Group 3, slot 4
            // is {2, 1}, the first country of shuffled pot C.
            const PotPick pick = EuropeanGroupPicks[g - 1][s - 1];
            const int32_t country =
                pots[static_cast<std::size_t>(pick.Pot)][static_cast<std::size_t>(pick.Place - 1)].Team;
            GameState.NationalGroups[g][s] = FindNationalTeam(country);
        }
    CompleteNationalSetUp(4, GameState.EuropeanNationsCupOn);
    GameState.HostIndex = ContinentalHostIndex(GameState.EuropeanNationsCupEdition);
}

int FindNationalTeam(int country) {
    for (const TNationalTeam &nation : NationalTeams)
        if (nation.Country == country) return nation.Team;
    return -1;
}

int RollNationalPlayerStrength(int player, int level) {
    const TPlayer &p = Players.at(static_cast<std::size_t>(player));
    // A starred player with line-up status 1 at level 13 gets 19 + 0..5 + 3 + 5, so 27..32.
    int strength = StrengthBase(level) + Random(6);
    if (p.LineupStatus == 1) strength += 3;
    if (p.Star) strength += 5;
    return strength;
}
