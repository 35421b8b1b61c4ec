/*
 * Turns a list of positions into complete players and copies them into the slots of a club or
 * national squad. SquadPositions gives the slot order, the caller adds nationalities and names,
 * ShapeSquad draws the rest and the Fill functions write the result. The draws share one Random
 * sequence, so adding, dropping or reordering one changes what comes after it.
 */
#include "squad_maker.h"

#include <array>
#include <utility>

#include "state/random.h"
#include "world_rules.h"

namespace {
using Traits = std::pair<int, int>;

// Pairs of characteristic codes that suit each position group.
const std::array<std::vector<Traits>, 5> TraitPairs = {{
    {{0, 2}, {2, 3}, {3, 0}, {1, 0}, {1, 2}, {0, 0}},
    {{6, 10}, {6, 13}, {10, 11}, {13, 6}, {6, 6}},
    {{7, 10}, {7, 12}, {7, 5}, {5, 7}, {12, 7}},
    {{7, 10}, {7, 11}, {4, 11}, {4, 9}, {11, 4}, {8, 11}, {9, 4}},
    {{9, 5}, {13, 9}, {8, 9}, {9, 9}, {5, 8}, {12, 9}},
}};

// Starters per position group: one goalkeeper and a 4-4-2.
constexpr std::array<int, 5> StartersByGroup = {1, 2, 2, 4, 2};

// Random(n) yields 0..n-1, so the first line gives 19..33. One player in twelve is redrawn as 17
// or 18 and one in fifteen as 34..36; the later draw wins if both hit. A goalkeeper gains up to
// two years, and 36 + 2 is cut back to 36.
int DrawAge(int position) {
    int age = 19 + Random(8) + Random(8);
    if (Random(12) == 0) age = YoungestPlayer + Random(2);
    if (Random(15) == 0) age = 34 + Random(3);
    if (position == 0) age += Random(3);
    return age > OldestPlayer ? OldestPlayer : age;
}

// Takes the first players of a group in list order until its quota is full. With 24 players, slots
// 1, 4, 5, 8, 9, 12 to 15, 20 and 21 start.
void MarkStarters(std::vector<PlayerSpec> &players) {
    std::array<int, 5> taken{};
    for (PlayerSpec &p : players) {
        p.starter = taken[p.position] < StartersByGroup[p.position];
        if (p.starter) ++taken[p.position];
    }
}

void MarkStars(std::vector<PlayerSpec> &players, int starCount) {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(players.size()); ++i)
        if (players[i].starter && players[i].position > 0) candidates.push_back(i);
    // A picked index leaves the list, so nobody is drawn twice, and the loop ends early if the
    // candidates run out.
    for (int k = 0; k < starCount && !candidates.empty(); ++k) {
        int pick = Random(static_cast<int32_t>(candidates.size()));
        players[candidates[pick]].star = true;
        candidates.erase(candidates.begin() + pick);
    }
}

template <typename Names>
void FillNames(Names &names, const std::vector<PlayerSpec> &players) {
    for (int s = 1; s <= Names::Count; ++s)
        names[s] = s <= static_cast<int>(players.size()) ? players[s - 1].name
                                                         : std::string(EmptySlotName);
}
}  // namespace

std::vector<int> SquadPositions(int size) {
    std::array<int, 5> shape = FullSquadShape;
    int missing = LargestSquad - size;
    // Size 24 keeps the full shape, 23 gives 3, 4, 4, 7, 5 and 22 gives 3, 4, 4, 7, 4.
    if (missing >= 1) --shape[3];
    if (missing >= 2) --shape[4];
    std::vector<int> positions;
    for (int group = 0; group < 5; ++group) positions.insert(positions.end(), shape[group], group);
    return positions;
}

void ShapeSquad(std::vector<PlayerSpec> &players, int starCount) {
    MarkStarters(players);
    MarkStars(players, starCount);
    // Alternates sides 0 and 1 within group 1, so its two starters, the first two of the group,
    // cover both flanks.
    int fullBacks = 0;
    for (PlayerSpec &p : players) {
        p.age = DrawAge(p.position);
        const std::vector<Traits> &pairs = TraitPairs[p.position];
        Traits traits = pairs[Random(static_cast<int32_t>(pairs.size()))];
        p.characteristic1 = traits.first;
        p.characteristic2 = traits.second;
        // Full-backs come in pairs, one for each flank; a quarter of the others are left-footed.
        p.side = p.position == 1 ? (fullBacks++ % 2) : (Random(4) == 0 ? 1 : 0);
    }
}

// Needs no more players than there are slots. In slots past the last player only the name changes;
// the other fields keep what squad held.
void FillClubSquad(TSquadBlock &squad, const std::vector<PlayerSpec> &players) {
    FillNames(squad.Names, players);
    for (int s = 1; s <= static_cast<int>(players.size()); ++s) {
        const PlayerSpec &p = players[s - 1];
        squad.Star[s] = p.star ? 1 : 0;
        squad.Nationality[s] = static_cast<uint8_t>(p.nationality);
        squad.Age[s] = static_cast<uint8_t>(p.age);
        squad.Position[s] = static_cast<uint8_t>(p.position);
        squad.Starter[s] = p.starter ? 1 : 0;
        squad.Characteristic1[s] = static_cast<uint8_t>(p.characteristic1);
        squad.Characteristic2[s] = static_cast<uint8_t>(p.characteristic2);
        squad.Side[s] = static_cast<uint8_t>(p.side);
    }
}

// Nationalities are not written: NationalPlayers takes them from squad.Country, which the caller
// sets.
void FillNationalSquad(TNationalSquad &squad, const std::vector<PlayerSpec> &players) {
    FillNames(squad.Names, players);
    for (int s = 1; s <= static_cast<int>(players.size()); ++s) {
        const PlayerSpec &p = players[s - 1];
        squad.Star[s] = p.star ? 1 : 0;
        squad.Age[s] = p.age;
        squad.Position[s] = p.position;
        squad.Starter[s] = p.starter ? 1 : 0;
        squad.Characteristic1[s] = p.characteristic1;
        squad.Characteristic2[s] = p.characteristic2;
        squad.Side[s] = static_cast<uint8_t>(p.side);
    }
}
