/*
 * Answers who takes part on a national-cup day from the cup phase, the clubs' InNationalCup flags
 * and the scheduled fixtures. In phase 1 a country counts only if its cup has a round 1 fixture,
 * so the tests need the season's fixtures to be in place.
 */
#include "season/cup_participation.h"

#include <algorithm>

#include "season/fixtures.h"
#include "state/competition_registry.h"
#include "state/tables.h"

namespace {
constexpr int NationalCupKind = 2;

// A smaller country's cup is scheduled from phase 2, so it has no round 1 fixture and gives false
// here. A negative league gives false as well.
bool HasFirstRoundCupMatch(int league) { return league >= 0 && FindFixture(league, NationalCupKind, 1) >= 0; }

bool IsLeague(int league) { return league >= 0 && league < static_cast<int>(Leagues.size()); }

bool HumanOrWatched(const TLeague &league) { return league.HasHumanClub || league.Watched; }
}  // namespace

bool HasHumanClubInNationalCup() {
    if (GameState.CupPhase < 1) return false;
    // Limits the loop to the slots HumanTeams really has, whatever HumanCount says.
    const int count = std::clamp<int>(GameState.HumanCount, 0, GameState.HumanTeams.Count);
    for (int slot = 1; slot <= count; ++slot) {
        const int club = GameState.HumanTeams[slot];
        if (club < 0 || club >= static_cast<int>(Teams.size())) continue;
        const TTeam &team = Teams[static_cast<std::size_t>(club)];
        if (!team.InNationalCup) continue;
        if (GameState.CupPhase >= 2 || HasFirstRoundCupMatch(FindLeagueOfCountry(team.Country))) return true;
    }
    return false;
}

bool HasNationalCupFixtures() {
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league)
        if (HasFirstRoundCupMatch(league)) return true;
    return false;
}

bool HasHumanCountryCupFixtures() {
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league)
        if (Leagues[static_cast<std::size_t>(league)].HasHumanClub && HasFirstRoundCupMatch(league))
            return true;
    return false;
}

int PickCupDisplayCountry() {
    const int phase = GameState.CupPhase;
    if (phase < 1) return -1;
    const int leagues = static_cast<int>(Leagues.size());
    // A human or watched league that plays today makes a substitute unnecessary. From phase 2 on
    // no fixture is looked up, so having such a league is enough.
    for (int league = 0; league < leagues; ++league)
        if (HumanOrWatched(Leagues[static_cast<std::size_t>(league)]) &&
            (phase >= 2 || HasFirstRoundCupMatch(league)))
            return -1;
    if (phase >= 2) return IsLeague(DisplayLeague) ? DisplayLeague : 0;
    if (IsLeague(DisplayLeague) && HasFirstRoundCupMatch(DisplayLeague)) return DisplayLeague;
    for (int league = 0; league < leagues; ++league)
        if (HasFirstRoundCupMatch(league)) return league;
    return -1;
}
