/*
 * Turns the two-club world into one with a human coach, and optionally sets up a match in it. The
 * line-ups are added before the slot, and copied into it last.
 */
#include "support/lineup_world.h"

#include "club/squad_rules.h"
#include "match/headless_match.h"
#include "state/tables.h"

void BuildLineupWorld() {
    BuildTwoClubWorld();
    for (std::size_t i = 1; i < Players.size(); ++i) {
        TPlayer &p = Players[i];
        p.ContractEnd = WorldDate + 365;
        p.Role = DerivePlayerRole(static_cast<int32_t>(i));
        p.ShirtNumber = static_cast<int32_t>((i - 1) % 22) + 1;
    }
    MakeHuman(HumanClub);
    GameState.HumanCount = 1;
    GameState.HumanTeams[1] = HumanClub;
    // Club ids start at 0, so an unused place needs -1; a zero would name the human club.
    for (int position = 2; position <= 6; ++position) GameState.HumanTeams[position] = -1;
    GameState.CurrentClub = HumanClub;
}

void BuildLineupMatch(int homeFormation, int awayFormation) {
    BuildLineupWorld();
    AddFormationLineup(0, homeFormation);
    AddFormationLineup(1, awayFormation);
    SetUpMatchSlot(1, 0, 1);
    RoundMatchCount = 1;
    CopyLineupsIntoSlots();
}
