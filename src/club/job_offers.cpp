/*
 * Steps for filling the JobOffers slots: clearing them, drawing a league and finding a club on a
 * stretch of the table. The caller keeps the slot counter that OfferInNextSlot advances.
 */
#include "club/job_offers.h"

#include <algorithm>

#include "club/job_offer_places.h"
#include "state/random.h"
#include "state/tables.h"

bool IsAlreadyOffered(int club) {
    return std::find(JobOffers.begin(), JobOffers.end(), club) != JobOffers.end();
}

void ClearJobOffers() { JobOffers.fill(-1); }

void OfferInNextSlot(int &next, int club) {
    if (next >= static_cast<int>(JobOffers.size())) return;
    JobOffers[static_cast<std::size_t>(next++)] = club;
}

int DrawLeagueOtherThan(int league) {
    const int count = static_cast<int>(Leagues.size());
    // The limit matters when no other league exists: with league 0 alone, each draw gives 0 and
    // the result is -1.
    for (int draw = 0; draw < MaxDrawsUntilFound; ++draw)
        if (const int drawn = Random(count); drawn != league) return drawn;
    return -1;
}

int FirstComputerClubOnPlaces(const TLeague &league, int division, int from, int to, EmptyPlace empty) {
    if (division < 1 || division > league.DivisionCount || division > 4) return -1;
    const int step = from <= to ? 1 : -1;
    // Both ends are included: from 5 to 3 visits 5, 4 and 3, then stops at 2. Places outside 1..20
    // are passed over, even when an empty place would end the search.
    for (int place = from; place != to + step; place += step) {
        if (place < 1 || place > 20) continue;
        const int club = league.Standings(division, place);
        if (club < 0 || club >= static_cast<int>(Teams.size())) {
            if (empty == EmptyPlace::EndsSearch) return -1;
            continue;
        }
        if (!Teams[static_cast<std::size_t>(club)].Human) return club;
    }
    return -1;
}

int LeaguePosition(const TTeam &club) { return club.TablePosition[1]; }
