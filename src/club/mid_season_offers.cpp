// An offer in the second half of a season to the human coach of a club that does well.
#include <array>

#include "club/job_offer_places.h"
#include "club/job_offers.h"
#include "state/competition_registry.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
struct Standing {
    int division;
    int place;       // 0 when the club has no league position
    int confidence;  // the board's
    // Near the top with a confident board.
    bool DoesWell(int lowestPlace) const { return confidence > 80 && place >= 1 && place <= lowestPlace; }
};

void Offer(const TLeague &league, int division, int from, int to, EmptyPlace empty) {
    JobOffers[0] = FirstComputerClubOnPlaces(league, division, from, to, empty);
}

// A first-division coach is wanted only abroad; nullptr when the draw gives up.
const TLeague *DrawForeignLeague(int ownLeague) {
    const int other = DrawLeagueOtherThan(ownLeague);
    return other < 0 ? nullptr : &Leagues[static_cast<std::size_t>(other)];
}

int DrawLowerDivisionStart() {
    static constexpr std::array<int, 5> starts = {19, 18, 16, 13, 10};
    return starts[static_cast<std::size_t>(Random(5))];
}

// Divisions of ten clubs: an empty place ends the search.
void OfferWithDivisionsOfTen(const Standing &c, int league, int ownLeague) {
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    switch (c.division) {
        case 4: {
            int step;
            if (Random(100) > 98)
                step = 3;
            else
                step = Random(100) > 30 ? 1 : 2;
            if (c.DoesWell(2)) Offer(l, 4 - step, 6, 1, EmptyPlace::EndsSearch);
            break;
        }
        case 3: {
            const int step = Random(100) > 10 ? 1 : 2;
            if (c.DoesWell(2)) Offer(l, 3 - step, 6, 1, EmptyPlace::EndsSearch);
            break;
        }
        case 2:
            if (c.DoesWell(3)) Offer(l, 1, c.place == 1 ? 3 : 1, 10, EmptyPlace::EndsSearch);
            break;
        case 1:
            if (Leagues.size() >= 2 && c.DoesWell(2)) {
                const TLeague *abroad = DrawForeignLeague(ownLeague);
                if (!abroad) return;
                int start = c.place == 1 ? 3 : 1;
                if (Random(100) > 98) start = 2;
                Offer(*abroad, 1, start, 10, EmptyPlace::EndsSearch);
            }
            break;
        default: break;
    }
}

// Divisions of twenty clubs: empty places are passed over.
void OfferWithDivisionsOfTwenty(const Standing &c, int league, int ownLeague) {
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    switch (c.division) {
        case 4:
            if (c.DoesWell(3)) Offer(l, 3, DrawLowerDivisionStart(), 4, EmptyPlace::Skipped);
            break;
        case 3:
            if (c.DoesWell(4)) Offer(l, 2, DrawLowerDivisionStart(), 4, EmptyPlace::Skipped);
            break;
        case 2:
            if (c.DoesWell(4)) {
                const int start = Random(100) > 80 ? 8 + Random(8) : 14 + Random(6);
                Offer(l, 1, start, 5, EmptyPlace::Skipped);
            }
            break;
        case 1:
            if (Leagues.size() >= 2 && c.DoesWell(3)) {
                const TLeague *abroad = DrawForeignLeague(ownLeague);
                if (!abroad) return;
                const int start = 2 + Random(2 + c.place);  // 2..4, 2..5 or 2..6 by the place
                Offer(*abroad, 1, start, 10, EmptyPlace::Skipped);
            }
            break;
        default: break;
    }
}
}  // namespace

void BuildMidSeasonJobOffers(int club) {
    ClearJobOffers();
    if (club < 0 || club >= static_cast<int>(Teams.size()) || Leagues.empty()) return;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    const int league = Random(static_cast<int>(Leagues.size()));  // may be the club's own
    const Standing standing{team.Division, LeaguePosition(team), team.BoardConfidence};
    const int ownLeague = FindLeagueOfCountry(team.Country);
    if (GameState.LeagueFormat == 2)
        OfferWithDivisionsOfTwenty(standing, league, ownLeague);
    else
        OfferWithDivisionsOfTen(standing, league, ownLeague);
}
