/*
 * Builds the coach-market worlds on top of the season world. StartCareerWorld comes first, since
 * it marks the human coach slots free; countries follow, then the extra coaches and moves a case
 * needs. Coaches, clubs and money statements refer to each other by table index, so rows are
 * appended or blanked but not removed. The standings and the clubs' own table positions hold the
 * same places twice and are changed together.
 */
#include "support/career_world.h"

#include <algorithm>

#include "club/coach_hiring.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// The new coach's index is the table size less one. Both club fields are set to -1 because the
// zero of a blank record would mean club 0.
int AppendCoach(const std::string &name, int country) {
    TCoach coach{};
    coach.Name.assign(name);
    coach.Country = country;
    coach.Team = -1;
    coach.PreviousTeam = -1;
    Coaches.push_back(coach);
    return static_cast<int>(Coaches.size()) - 1;
}

TLeague &LeagueOf(int club) {
    return Leagues.at(static_cast<std::size_t>(FindLeagueOfCountry(Teams.at(club).Country)));
}
}  // namespace

void StartCareerWorld(int leagueFormat, int season, uint64_t seed) {
    StartSeasonWorld(leagueFormat, season, seed);
    // -1 marks a free slot, which is what the functions adding human coaches search for.
    for (int32_t &coach : GameState.HumanCoaches) coach = -1;
    GameState.CurrentKind = 1;
    GameState.LeagueTurn = 1;
    GameState.LeagueRound = 1;
    Calendar[1].Date = CareerWorldDate;
    Players.resize(1);
}

int AddCareerCountry(int country, int divisions, int clubsWithoutDivision) {
    // Taken before the league is added, so the loop below reaches only the new clubs and leaves
    // earlier countries alone.
    const int first = static_cast<int>(Teams.size());
    const int league = AddLeagueCountry(country, divisions, clubsWithoutDivision);
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    for (int t = first; t < static_cast<int>(Teams.size()); ++t) {
        TTeam &club = Teams[static_cast<std::size_t>(t)];
        const int coach = AppendCoach("Coach " + std::to_string(t), country);
        club.Coach = coach;
        club.BoardConfidence = 50;
        club.FansConfidence = 50;
        // The reference is taken after the append, which may move the coach table.
        TCoach &c = Coaches[static_cast<std::size_t>(coach)];
        c.Team = t;
        c.Employed = 1;
        c.OfferDivision = club.Division;
        // Keeps one statement per club under the club's own index.
        Finances.resize(static_cast<std::size_t>(t) + 1);
    }
    for (int d = 1; d <= l.DivisionCount; ++d)
        for (int place = 1; place <= 20; ++place) {
            // A negative entry is an empty place. Clubs without a division do not appear in the
            // standings, so their table position is not set here.
            const int club = l.Standings(d, place);
            if (club >= 0) Teams[static_cast<std::size_t>(club)].TablePosition[1] = place;
        }
    return league;
}

int AddFreeCoach(int country, int offerDivision, const std::string &name) {
    const int coach = AppendCoach(name, country);
    Coaches[static_cast<std::size_t>(coach)].OfferDivision = offerDivision;
    return coach;
}

int AddHumanCoachAt(int club, const std::string &name) {
    const int coach = AppendCoach(name, Teams.at(club).Country);
    Coaches[static_cast<std::size_t>(coach)].Human = 1;
    for (int32_t &slot : GameState.HumanCoaches)
        if (slot == -1) {
            slot = coach;
            break;
        }
    // The release comes before the hire because it reads the old coach from the club; after the
    // hire that field would name the human coach.
    ReleaseCoach(club, Teams.at(club).Coach);
    HireCoach(club, coach);
    return coach;
}

// He starts as an ordinary free coach, so Employed stays 0; the Human flag is what keeps
// RetireFreeCoaches from blanking him.
int AddUnemployedHumanCoach(int country, int offerDivision, int previousTeam) {
    const int coach = AddFreeCoach(country, offerDivision, "Human Coach");
    Coaches[static_cast<std::size_t>(coach)].Human = 1;
    Coaches[static_cast<std::size_t>(coach)].PreviousTeam = previousTeam;
    for (int32_t &slot : GameState.HumanCoaches)
        if (slot == -1) {
            slot = coach;
            break;
        }
    return coach;
}

// Only the name is cleared. Erasing the row would shift later coaches and break the indexes held
// by clubs and hire rows.
void RetireFreeCoaches() {
    for (TCoach &coach : Coaches)
        if (!coach.Employed && !coach.Human) coach.Name.assign("");
}

int ClubAt(int league, int division, int place) {
    return Leagues.at(static_cast<std::size_t>(league)).Standings(division, place);
}

// The old place is read before it is overwritten, as the displaced club needs it: moving a club
// from place 7 to 3 sends the club at 3 to 7. Putting a club where it already stands changes
// nothing.
void PlaceClub(int club, int place) {
    TLeague &league = LeagueOf(club);
    const int division = Teams.at(club).Division;
    const int old = Teams.at(club).TablePosition[1];
    const int other = league.Standings(division, place);
    league.Standings(division, place) = club;
    Teams.at(club).TablePosition[1] = place;
    if (other >= 0 && other != club) {
        league.Standings(division, old) = other;
        Teams.at(other).TablePosition[1] = old;
    }
}
