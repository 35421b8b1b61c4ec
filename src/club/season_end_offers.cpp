// Offers to the human coach of a club at the end of a season.
#include "club/job_offer_places.h"
#include "club/job_offers.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr int HomeOffersCountry = 29;

// A club of another country's top division, after a season among the first four.
void OfferForeignClub(const TTeam &club, int ownLeague, int &next) {
    const int place = LeaguePosition(club);
    if (!(Random(100) > 10 && club.Division == 1 && Leagues.size() >= 2 && club.BoardConfidence > 80 &&
          place >= 1 && place <= 4))
        return;
    const int league = DrawLeagueOtherThan(ownLeague);
    if (league < 0) return;
    const int start = Random(100) > 98 ? 1 + Random(2) : 1 + Random(6);
    const int offered = FirstComputerClubOnPlaces(Leagues[static_cast<std::size_t>(league)], 1, start, 10,
                                                  EmptyPlace::EndsSearch);
    if (offered >= 0) OfferInNextSlot(next, offered);
}

// A first-division club of country 29 that finished in the top ten hears from its own league: the
// top of the fourth division, and the first division below the top.
void OfferHomeClubs(const TTeam &club, int ownLeague, int &next) {
    const int place = LeaguePosition(club);
    if (club.Country != HomeOffersCountry || ownLeague < 0 || club.Division != 1 || place < 1 || place > 10)
        return;
    const TLeague &league = Leagues[static_cast<std::size_t>(ownLeague)];
    if (league.DivisionCount != 4) return;
    const auto offer = [&](int division, int from, int to) {
        const int offered = FirstComputerClubOnPlaces(league, division, from, to, EmptyPlace::Skipped);
        if (offered >= 0) OfferInNextSlot(next, offered);
    };
    offer(4, 10 + Random(5), 4);
    const int second = 2 + Random(4);
    if (Random(100) > 30 && place == 1) offer(1, second, 20);
    const int third = 12 + Random(7);
    if (Random(100) > 30) offer(1, third, 20);
}
}  // namespace

void BuildSeasonEndJobOffers(int club) {
    ClearJobOffers();
    if (club < 0 || club >= static_cast<int>(Teams.size())) return;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    const int ownLeague = FindLeagueOfCountry(team.Country);
    int next = 0;
    OfferForeignClub(team, ownLeague, next);
    OfferHomeClubs(team, ownLeague, next);
}
