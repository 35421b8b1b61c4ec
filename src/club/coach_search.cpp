#include "club/coach_search.h"

#include <algorithm>

#include "club/coach_names.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }
bool IsCoach(int coach) { return coach >= 0 && coach < static_cast<int>(Coaches.size()); }

// A row with an empty name is no coach: a spare row of the world build, or a human coach who left
// the game (the row stays for the histories that point at it).
bool IsFree(const TCoach &coach) { return !coach.Employed && !coach.Human && !coach.Name.empty(); }

template <typename Test>
int FirstFreeCoach(int country, Test test) {
    for (std::size_t i = 0; i < Coaches.size(); ++i) {
        const TCoach &coach = Coaches[i];
        if (IsFree(coach) && (country == -1 || coach.Country == country) && test(coach))
            return static_cast<int>(i);
    }
    return -1;
}

// The search of the sacking club's own division (f 0) or of the division below (f 1), steered by
// how badly the club stands: the lower it stands, the likelier a coach from the division below.
int ChooseDivisionBelow(int club) {
    int f = Random(2);
    if (GameState.CurrentKind != 1) return f;
    const int place = Teams[static_cast<std::size_t>(club)].TablePosition[1];
    if (GameState.LeagueFormat == 2) {
        if (place > 15)
            f = Random(100) > 20 ? 1 : 0;
        else if (place >= 11)
            f = Random(100) > 50 ? 1 : 0;
        else if (place >= 6)
            f = Random(100) > 70 ? 1 : 0;
    } else if (place > 5) {
        f = Random(100) > 20 ? 1 : 0;
    }
    return f;
}

bool CanBePoached(int team, int sackingClub) {
    if (team < 0 || team == sackingClub || !IsTeam(team)) return false;
    const TTeam &t = Teams[static_cast<std::size_t>(team)];
    return !t.Human && IsCoach(t.Coach) && Coaches[static_cast<std::size_t>(t.Coach)].HireGuard == 0;
}
}  // namespace

int FindFreeCoach(int country) {
    return FirstFreeCoach(country, [](const TCoach &) { return true; });
}

int FindFreeCoachOfDivision(int country, int division) {
    return FirstFreeCoach(country, [division](const TCoach &c) { return c.OfferDivision == division; });
}

PoachedCoach FindCoachToPoach(int country, int division, int club) {
    const int leagueIndex = FindLeagueOfCountry(country);
    if (leagueIndex < 0 || !IsTeam(club)) return {};
    const TLeague &league = Leagues[static_cast<std::size_t>(leagueIndex)];
    int hi = 10, lo = 3, j = 2;
    if (GameState.LeagueFormat == 2) {
        hi = 17 + Random(3);
        lo = 5;
        j = 2 + Random(3);
    }
    int f = ChooseDivisionBelow(club);
    // The lowest division has no division below, where the search of the division below would look
    // at the top of the club's own division; it searches its own lower half instead.
    if (division >= league.DivisionCount) f = 0;
    const int searched = std::min(f == 0 ? division : division + 1, league.DivisionCount);
    if (searched < 1 || searched > 4) return {};
    const auto tryPlace = [&](int place) -> PoachedCoach {
        const int team = league.Standings(searched, place);
        if (!CanBePoached(team, club)) return {};
        return {Teams[static_cast<std::size_t>(team)].Coach, team};
    };
    if (f == 0) {
        for (int place = hi; place >= lo; --place)
            if (PoachedCoach found = tryPlace(place); found.Coach >= 0) return found;
    } else {
        for (int place = j; place <= hi; ++place)
            if (PoachedCoach found = tryPlace(place); found.Coach >= 0) return found;
    }
    return {};
}

int FindNonLeagueCoach(int country) {
    const int clubs = std::min<int>(GameState.ClubCount, static_cast<int>(Teams.size()));
    for (int t = 0; t < clubs; ++t) {
        const TTeam &team = Teams[static_cast<std::size_t>(t)];
        if (team.Country == country && !team.Human && team.Division == 0 && IsCoach(team.Coach))
            return team.Coach;
    }
    return -1;
}

CoachReplacement FindReplacementCoach(int club) {
    CoachReplacement result;
    if (!IsTeam(club)) return result;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    result.OutgoingCoach = team.Coach;
    int coach = FindFreeCoachOfDivision(team.Country, team.Division);
    if (coach < 0) {
        const PoachedCoach poached = FindCoachToPoach(team.Country, team.Division, club);
        coach = poached.Coach;
        result.PoachedFromClub = poached.Club;
    }
    if (coach < 0) coach = FindFreeCoach(team.Country);
    if (coach < 0) coach = FindFreeCoach(-1);
    if (coach < 0) return {};
    result.ReplacementCoach = coach;
    return result;
}

int PickSuccessorCoach(int club) {
    if (!IsTeam(club)) return -1;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    int coach = FindFreeCoachOfDivision(team.Country, team.Division);
    if (coach < 0) coach = FindFreeCoach(team.Country);
    if (coach < 0 && team.Division >= 2) coach = FindNonLeagueCoach(team.Country);
    if (coach < 0) coach = FindFreeCoach(-1);
    if (coach < 0) coach = AppendGeneratedCoach(club);
    return coach;
}

int AppendGeneratedCoach(int club) {
    const TTeam &team = Teams.at(static_cast<std::size_t>(club));
    TCoach coach{};
    coach.Name.assign(MakeCoachName());
    coach.Team = -1;
    coach.PreviousTeam = -1;
    coach.Country = team.Country;
    coach.OfferDivision = team.Division;
    Coaches.push_back(coach);
    return static_cast<int>(Coaches.size()) - 1;
}
