/*
 * Moves human coaches between clubs around match days. Each pass sets the current coach, lets a
 * builder prepare offers for him, and presents them at once through the career port. JobOffers is
 * shared by all coaches, so it is emptied after each one, before the next builder runs.
 */
#include "club/career_moves.h"

#include "club/career_prompts.h"
#include "club/job_offer_acceptance.h"
#include "club/job_offers.h"
#include "club/sacking.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

bool CountryHasLeague(int club) {
    return IsTeam(club) && FindLeagueOfCountry(Teams[static_cast<std::size_t>(club)].Country) >= 0;
}

// The coaches of the six human slots, with or without a club, in slot order.
template <typename Step>
void ForEachHumanCoach(bool withClub, Step step) {
    // The club is read when the coach's turn comes, so a later pass sees moves made by an earlier
    // one.
    for (int slot = 1; slot <= GameState.HumanCoaches.Count; ++slot) {
        const int coach = GameState.HumanCoaches[slot];
        if (coach < 0 || coach >= static_cast<int>(Coaches.size())) continue;
        const int club = Coaches[static_cast<std::size_t>(coach)].Team;
        if (withClub != (club >= 0)) continue;
        GameState.CurrentCoach = coach;
        step(coach, club);
        PresentJobOffers(coach);
    }
}

// True in rounds 4, 6 and so on to 16 of the second turn, from season 2.
bool IsMidSeasonOfferRound() {
    const int round = GameState.LeagueRound;
    return GameState.Season >= 2 && GameState.LeagueTurn == 2 && round % 2 == 0 && round >= 4 && round <= 16;
}
}  // namespace

void PresentJobOffers(int coach) {
    // The first slot decides for all four: if it is empty, the others are dropped unseen.
    if (CountryHasLeague(JobOffers[0])) {
        TCoach &c = Coaches[static_cast<std::size_t>(coach)];
        if (c.Team >= 0) c.OffersOpen = 0;
        JobOfferPrompt prompt{.Coach = coach};
        // The first offer is always shown; the others only from clubs of a country with a league.
        for (std::size_t k = 0; k < JobOffers.size(); ++k)
            prompt.Clubs[k] = k == 0 || CountryHasLeague(JobOffers[k]) ? JobOffers[k] : -1;
        const int chosen = CareerPort().ChooseJobOffer(prompt);
        // An answer outside the slots, or one naming a slot blanked above, counts as declining.
        if (chosen >= 0 && chosen < static_cast<int>(prompt.Clubs.size()) && prompt.Clubs[chosen] >= 0)
            AcceptJobOffer(coach, prompt.Clubs[static_cast<std::size_t>(chosen)]);
    }
    JobOffers.fill(-1);
}

void RunLeagueDayCareerMoves() {
    if (IsMidSeasonOfferRound())
        ForEachHumanCoach(true, [](int, int club) { BuildMidSeasonJobOffers(club); });
    if (Random(3) != 0)
        ForEachHumanCoach(false, [](int coach, int) {
            BuildUnemployedCoachOffers(Coaches[static_cast<std::size_t>(coach)].Country, coach);
        });
    SackFailingCoaches();
}

void RunSeasonEndCareerMoves() {
    if (GameState.LeagueFormat != 2) return;
    ForEachHumanCoach(true, [](int, int club) { BuildSeasonEndJobOffers(club); });
}
