/*
 * Answers yes-or-no questions about human coaches from the shared game state, without changing it.
 * The continental cup questions pass a small test to AnyHumanClub, which walks the human clubs'
 * slots; the club world cup is read from its ties and the national teams from their own slot list.
 */
#include "club/participation.h"

#include <algorithm>

#include "state/competition_registry.h"
#include "state/tables.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

// Slots count from 1, and the clamp keeps a count beyond the array from reading past its end. A
// slot that names no team is passed over and the walk goes on.
template <typename Test>
bool AnyHumanClub(Test test) {
    const int count = std::clamp<int>(GameState.HumanCount, 0, GameState.HumanTeams.Count);
    for (int slot = 1; slot <= count; ++slot) {
        const int club = GameState.HumanTeams[slot];
        if (IsTeam(club) && test(Teams[static_cast<std::size_t>(club)])) return true;
    }
    return false;
}

bool IsHumanManaged(int team) { return IsTeam(team) && Teams[static_cast<std::size_t>(team)].Human; }
}  // namespace

bool HasHumanClubs() { return GameState.HumanCount != 0; }

bool HasHumanClubInContinentalCup1() {
    return AnyHumanClub([](const TTeam &club) { return club.InContinentalCup1 != 0; });
}

bool HasHumanClubInContinentalCup2() {
    return AnyHumanClub([](const TTeam &club) { return club.InContinentalCup2 != 0; });
}

bool HasHumanClubInContinentalCup1Zone(int zone) {
    return AnyHumanClub([zone](const TTeam &club) {
        return club.InContinentalCup1 != 0 && GetConfederation(club.Country) == zone;
    });
}

bool HasHumanClubInContinentalCup2Zone(int zone) {
    return AnyHumanClub([zone](const TTeam &club) {
        return club.InContinentalCup2 != 0 && GetConfederation(club.Country) == zone;
    });
}

bool HasHumanClubInClubWorldCupStage() {
    const int stage = GameState.ClubWorldCupPhase;
    if (GameState.HumanCount == 0 || stage < 1 || stage > 3) return false;
    // Each stage has two ties in a row: stage 1 reads ties 1 and 2, stage 2 reads 3 and 4, stage 3
    // reads 5 and 6.
    for (int tie = 2 * stage - 1; tie <= 2 * stage; ++tie) {
        const TKnockoutTie &t = ClubWorldCupTies[tie];
        if (IsHumanManaged(t.TeamA) || IsHumanManaged(t.TeamB)) return true;
    }
    return false;
}

// Walks the slots that AcceptInvitation fills, also from 1; one team still in its tournament is
// enough.
bool HasHumanNationalTeamInTournament() {
    const int count = std::clamp<int>(GameState.NationalHumanCount, 0, GameState.HumanNationalTeams.Count);
    for (int slot = 1; slot <= count; ++slot) {
        const int team = GameState.HumanNationalTeams[slot];
        if (IsTeam(team) && Teams[static_cast<std::size_t>(team)].InNationalTeamTournament) return true;
    }
    return false;
}

// One league with a human club or a watched one decides for -1, whatever DisplayLeague says.
// Otherwise an index out of range falls back to 0: with four leagues, 5 gives 0.
int PickLeagueDisplayCountry() {
    for (const TLeague &league : Leagues)
        if (league.HasHumanClub || league.Watched) return -1;
    return DisplayLeague >= 0 && DisplayLeague < static_cast<int>(Leagues.size()) ? DisplayLeague : 0;
}
