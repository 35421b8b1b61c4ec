/*
 * Builds two equal squads in the global player table and turns them into line-ups for one match.
 * Line-ups pick players by position group in index order, so the order in which AddStandardSquad
 * appends them decides who starts and who sits on the bench. SetUpSmallMatch runs the whole chain:
 * world, line-ups, match slot, then the copy into the slots.
 */
#include "support/small_world.h"

#include <set>

#include "club/squad_rules.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/position_codes.h"
#include "match/zone_strengths.h"
#include "state/tables.h"

int32_t AddPlayer(int32_t club, int32_t group, int32_t side, int32_t strength, int32_t characteristic1,
                  int32_t characteristic2) {
    const int32_t index = AddWorldPlayer(club, 25, strength);
    TPlayer &p = PlayerAt(index);
    p.Name = "P" + std::to_string(index);
    p.Position = group;
    p.Side = side;
    p.Characteristic1 = characteristic1;
    p.Characteristic2 = characteristic2;
    p.Energy = 100;
    return index;
}

void AddStandardSquad(int32_t club, int32_t s) {
    for (int k = 0; k < 3; ++k) AddPlayer(club, 0, 0, s);
    // Full-backs: c1 6 makes an attacking one (role 1), c1 7 a defensive one (role 0).
    AddPlayer(club, 1, 1, s, 6);
    AddPlayer(club, 1, 1, s, 7);
    AddPlayer(club, 1, 0, s, 6);
    AddPlayer(club, 1, 0, s, 7);
    // Sides alternate from 0, which puts three centre-backs on side 0 and two on side 1.
    for (int k = 0; k < 5; ++k) AddPlayer(club, 2, k % 2, s, 7);
    // Midfielders: c1 7 holds (role 0), c1 4 goes forward (role 1).
    for (int k = 0; k < 6; ++k) AddPlayer(club, 3, k % 2, s, k < 3 ? 7 : 4);
    // Forwards: c1 9 a striker (role 1), c1 6 a winger (role 2).
    AddPlayer(club, 4, 1, s, 9);
    AddPlayer(club, 4, 0, s, 9);
    AddPlayer(club, 4, 1, s, 6);
    AddPlayer(club, 4, 0, s, 6);
}

int32_t BuildTwoClubWorld(int32_t strength) {
    BuildClubWorld(2);
    InstantSimulation = false;
    Club(0).Name = "Harbour Athletic";
    Club(1).Name = "Millbrook Rovers";
    AddStandardSquad(0, strength);
    AddStandardSquad(1, strength);
    return 0;
}

namespace {
// Starts at 1 because player 0 is the blank one, which lets 0 mean that nobody is left. The insert
// comes last in the condition, so a player of another team or group is not marked as used.
int32_t FirstUnused(int32_t team, int32_t group, std::set<int32_t> &used) {
    for (std::size_t i = 1; i < Players.size(); ++i) {
        const int32_t p = static_cast<int32_t>(i);
        if (Players[i].Team == team && Players[i].Position == group && used.insert(p).second) return p;
    }
    return 0;
}
}  // namespace

int32_t AddFormationLineup(int32_t team, int formation) {
    const int32_t row = StartTodaysLineup(team);
    TLineup &lineup = Lineups[static_cast<std::size_t>(row)];
    // Shared by starters and bench, so nobody is named twice.
    std::set<int32_t> used;
    for (int shirt = 1; shirt <= StarterCount; ++shirt) {
        const int32_t code = FormationSlots[formation][shirt];
        // The formation table is read by shirt number, while the line-up is stored by slot.
        const int slot = SlotOfShirt(shirt);
        lineup.Positions[slot] = code;
        lineup.Players[slot] = FirstUnused(team, RequiredGroup(code), used);
        if (lineup.Players[slot] > 0) Players[static_cast<std::size_t>(lineup.Players[slot])].OnPitch = 1;
    }
    for (int place = 1; place <= BenchSize; ++place)
        lineup.Bench[place] = FirstUnused(team, BenchRequirements[place].Group, used);
    // Has to wait until the positions and players are filled in.
    ComputeZoneStrengths(lineup);
    return row;
}

void SetUpSmallMatch(int homeFormation, int awayFormation, int32_t strength) {
    const int32_t home = BuildTwoClubWorld(strength);
    AddFormationLineup(home, homeFormation);
    AddFormationLineup(home + 1, awayFormation);
    // Both line-ups must exist before the copy at the end, which takes them into slot 1, the only
    // match of the round.
    SetUpMatchSlot(1, home, home + 1);
    RoundMatchCount = 1;
    CopyLineupsIntoSlots();
}
