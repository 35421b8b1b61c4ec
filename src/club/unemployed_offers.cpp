// Offers to a human coach without a club.
#include <algorithm>

#include "club/job_offer_places.h"
#include "club/job_offers.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

// The league the coach's offers start from: his country's; a coach of a country without a league
// (a coach added during the game) looks to the league of his last club, else to the first league.
int HomeLeague(int country, const TCoach &coach) {
    int league = FindLeagueOfCountry(country);
    if (league < 0 && IsTeam(coach.PreviousTeam))
        league = FindLeagueOfCountry(Teams[static_cast<std::size_t>(coach.PreviousTeam)].Country);
    return league >= 0 ? league : 0;
}

// Mostly the division he works from; sometimes the one above or below it, or the lowest.
int DrawOfferDivision(int workingDivision, int divisionCount) {
    int d;
    if (Random(100) > 30 && workingDivision > 0)
        d = workingDivision;
    else if (Random(100) < 20 && workingDivision < 4)
        d = workingDivision - 1;
    else if (workingDivision > 0 && divisionCount > workingDivision)
        d = workingDivision + 1;
    else
        d = divisionCount;
    if (d == 0) d = 1;
    if (d < 0) d = divisionCount;
    if (d > divisionCount) d = divisionCount;
    return d;
}

// A place in the lower part of the division's table.
int DrawOfferPlace(int division) {
    if (GameState.LeagueFormat != 2) return 10 - Random(7);
    if (division != 4) return 20 - Random(11);
    return GameState.LeagueTurn == 1 ? 15 - Random(10) : 12 - Random(6);
}

int DrawOfferedClub(const TLeague &league, int division, int previousTeam) {
    if (division < 1 || division > 4) return -1;
    for (int draw = 0; draw < MaxDrawsUntilFound; ++draw) {
        const int club = league.Standings(division, DrawOfferPlace(division));
        if (club < 0 || !IsTeam(club)) continue;  // an empty place is never offered
        if (!Teams[static_cast<std::size_t>(club)].Human && club != previousTeam && !IsAlreadyOffered(club))
            return club;
    }
    return -1;
}
}  // namespace

void BuildUnemployedCoachOffers(int country, int coach) {
    ClearJobOffers();
    if (coach < 0 || coach >= static_cast<int>(Coaches.size()) || Leagues.empty()) return;
    const TCoach &c = Coaches[static_cast<std::size_t>(coach)];
    const bool twenties = GameState.LeagueFormat == 2;
    int offers = 1 + Random(4);
    if (twenties && (c.OfferDivision == 0 || c.OfferDivision >= 4)) offers = std::min(offers, 2);
    // A coach from the lower divisions of twenty clubs is known only at home.
    const bool homeOnly = twenties && (c.OfferDivision == 0 || c.OfferDivision >= 3);
    const int home = HomeLeague(country, c);
    int workingDivision = c.OfferDivision;
    for (int slot = 0; slot < offers; ++slot) {
        int league = home;
        if (slot > 0) {
            const int drawn = Random(static_cast<int>(Leagues.size()));
            if (!homeOnly) league = drawn;
        }
        const TLeague &l = Leagues[static_cast<std::size_t>(league)];
        if (workingDivision == 0) workingDivision = l.DivisionCount;
        const int division = DrawOfferDivision(workingDivision, l.DivisionCount);
        JobOffers[static_cast<std::size_t>(slot)] = DrawOfferedClub(l, division, c.PreviousTeam);
    }
}
