#pragma once
// The transfers computer-managed clubs make on their own: a club that sold a player to a human
// club buys a replacement, clubs trade among themselves after each round, and surplus players are
// put on the transfer list at each new game and season start. Each search is bounded; when it
// finds nothing the transfer simply does not happen.
#include <array>
#include <cstdint>

// Players per position group 0..4 below which a computer club buys in that group.
constexpr std::array<int32_t, 5> PositionQuotas = {3, 4, 4, 8, 5};

// The club buys one player of the group from another computer-managed club, near the strength and
// within the price limit (whole units), widening the search when nothing fits. Returns the player
// bought, or -1.
int32_t BuyPlayerForPosition(int32_t buyer, int32_t group, int32_t strength, int64_t limit);
// At most one sale between two computer-managed clubs, the seller from the country's league (or,
// for -1, from a league drawn at random). True when a player was sold.
bool MakeAiTransfer(int32_t country);
// Lists at most one surplus player per position group of a computer-managed club for sale, a weak
// outfield player sometimes also for loan. A human club's list is left to its coach.
void ListSurplusPlayersForSale(int32_t club);
