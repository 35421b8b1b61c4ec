/*
 * Settles a level tie by a shown shoot-out or by random draws, and writes the tallies into the
 * day's match slot. DecideShootoutOutcome tries the match port first and falls back on
 * RandomShootout. FindPairSlot supplies the slot that MarkSlotShootout fills.
 */
#include "match/shootouts.h"

#include "state/random.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// Both tallies come from the higher draw; the lower one just loses. A two-legged tie drawn 3 and 5
// gives side 2 the win by 6 to 5.
ShootoutResult SideOneUnlessBehind(int32_t c, int32_t d, int32_t winnerExtra, int32_t loserExtra) {
    // Equal draws go to side 1, as they always have.
    if (c >= d) return {1, c + winnerExtra, c + loserExtra};
    return {2, d + loserExtra, d + winnerExtra};
}
}  // namespace

ShootoutResult RandomShootout(ShootoutRule rule) {
    switch (rule) {
        case ShootoutRule::TwoLeggedTie: {
            const int32_t c = Random(8);
            const int32_t d = Random(8);
            return SideOneUnlessBehind(c, d, 1, 0);
        }
        case ShootoutRule::NationalTie: {
            const int32_t x = 3 + Random(7);
            const int32_t y = 3 + Random(7);
            return SideOneUnlessBehind(x, y, 0, -1);
        }
        case ShootoutRule::ClubWorldTie:
        default: {
            const int32_t c = Random(7);
            const int32_t d = Random(7);
            return SideOneUnlessBehind(c, d, 3, 2);
        }
    }
}

ShootoutResult DecideShootoutOutcome(const ShootoutRequest &request, bool mayShow, ShootoutRule rule) {
    if (mayShow) {
        const ShootoutOutcome shown = MatchPort().PlayShootout(request);
        // Any winner other than 1 or 2 means no usable result came back, so the draw decides.
        if (shown.Winner == 1 || shown.Winner == 2) return {shown.Winner, shown.HomeGoals, shown.AwayGoals};
    }
    return RandomShootout(rule);
}

int32_t FindPairSlot(int32_t teamA, int32_t teamB) {
    for (int32_t s = 1; s <= RoundMatchCount; ++s) {
        const int32_t home = RoundMatches[static_cast<std::size_t>(s)].HomeTeam;
        if (home == teamA || home == teamB) return s;
    }
    return 0;
}

void MarkSlotShootout(int32_t slot, int32_t side1Team, const ShootoutResult &result) {
    // Slot 0, FindPairSlot's answer for no match, is ignored here.
    jogos *match = slot >= 1 ? RowAt(RoundMatches, slot) : nullptr;
    if (!match) return;
    match->WentToShootout = 1;
    // Side 1 may be the away team in this slot; its goals then go to the away tally.
    const bool side1AtHome = match->HomeTeam == side1Team;
    match->ShootoutGoals[HomeSide] = side1AtHome ? result.Side1Goals : result.Side2Goals;
    match->ShootoutGoals[AwaySide] = side1AtHome ? result.Side2Goals : result.Side1Goals;
}
