/*
 * Picks players for computer-managed clubs to buy, by scans and random draws over the shared
 * Players and Teams tables, and hands each sale to TransferPlayer at the player's market value. A
 * purchase for a position gathers candidates from the player table and draws one. A trade settles
 * the range of clubs first, then seller, player and buyer, because each step tests against the
 * earlier choices. A step that finds nothing ends the attempt before anything has moved. Listing
 * surplus players transfers nobody; it only sets sale and loan fields on the player rows.
 */
#include "club/computer_market.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "club/club_rows.h"
#include "club/team_players.h"
#include "club/transfers.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr int32_t OnLoan = 2, OfferedForLoan = 1;

TTeam &TeamRow(int32_t team) { return Teams[static_cast<std::size_t>(team)]; }

// --- a replacement for a player sold to a human club ---

struct CandidateSearch {
    // Both strength bounds are inclusive and are read only while strengthWindow is set.
    int32_t buyer, group, low, high;
    Currency priceLimit;
    bool strengthWindow;
    std::size_t cap;
};

std::vector<int32_t> FindCandidates(const CandidateSearch &search) {
    // A seller keeps at least two goalkeepers and one player of any other group.
    const int32_t keep = search.group == 0 ? 2 : 1;
    std::vector<int32_t> found;
    // Rows are taken in table order from 1 until the cap is reached, so when more players fit,
    // those with higher indexes are never considered.
    for (std::size_t i = 1; i < Players.size() && found.size() < search.cap; ++i) {
        const TPlayer &p = Players[i];
        if (!IsClub(p.Team) || p.Team == search.buyer || TeamRow(p.Team).Human || p.LoanStatus >= OnLoan) continue;
        // The count must exceed the reserve before the sale: a club with three goalkeepers may
        // lose one, a club with two may not.
        if (TeamRow(p.Team).PositionCounts[search.group] <= keep || p.Position != search.group) continue;
        if (search.strengthWindow && (p.Strength < search.low || p.Strength > search.high)) continue;
        if (p.MarketValue <= search.priceLimit) found.push_back(static_cast<int32_t>(i));
    }
    return found;
}

// --- trades between computer clubs ---

// The lowest index of a club of the chosen countries from the country, or -1.
int32_t FirstLeagueClubOf(int32_t country) {
    const int32_t clubs = std::min(GameState.ClubCount, ClubsInGame());
    for (int32_t i = 0; i < clubs; ++i)
        if (TeamRow(i).Country == country) return i;
    return -1;
}

// With byCountry false only first is used, and draws run from there to the last club in the game.
struct TradeRange {
    int32_t first = 0;
    int32_t end = 0;  // one past the country's clubs; only with a country
    bool byCountry = false;
};

TradeRange RangeOf(int32_t country) {
    TradeRange range;
    const int league = country >= 0 ? FindLeagueOfCountry(country) : -1;
    if (league >= 0) {
        range.byCountry = true;
        const int32_t first = FirstLeagueClubOf(country);
        // This relies on a league's clubs filling consecutive team rows: a first club at 40 and 20
        // clubs give the range 40 to 59, with end at 60. If no club is found, end stays 0 and
        // FindSeller draws from all clubs instead.
        if (first >= 0) range = {first, first + Leagues[static_cast<std::size_t>(league)].ClubCount, true};
        return range;
    }
    if (Leagues.size() >= 2) {
        const int32_t drawn = Random(static_cast<int32_t>(Leagues.size()));
        // A drawn league with no club in the game yields -1, which is raised to 0 so the range
        // starts at the first team row.
        range.first = std::max(0, FirstLeagueClubOf(Leagues[static_cast<std::size_t>(drawn)].Country));
    }
    return range;
}

// Both ends can be drawn: 10 and 19 give Random(10), hence 10 to 19.
int32_t DrawClub(int32_t first, int32_t last) { return first + Random(last - first + 1); }

// Without a country, the first club from the range's start with a large enough squad is taken with
// no draw. Otherwise up to 500 random clubs are tried against a different test, which looks at
// level and more available players.
int32_t FindSeller(const TradeRange &range, int32_t last) {
    if (!range.byCountry)
        for (int32_t c = range.first; c <= last; ++c) {
            const TTeam &t = TeamRow(c);
            if (!t.Human && t.SquadSize >= 24 && t.AvailablePlayers >= 12 && t.Division >= 1) return c;
        }
    for (int draw = 0; draw < 500; ++draw) {
        const int32_t c = range.byCountry && range.end > range.first ? range.first + Random(range.end - range.first)
                                                                      : DrawClub(range.first, last);
        if (!IsClub(c)) continue;
        const TTeam &t = TeamRow(c);
        if (!t.Human && t.AvailablePlayers > 16 && t.Level > 6 && t.Division > 0) return c;
    }
    return -1;
}

// The seller's first player of a drawn group that it has plenty of; the group too.
std::pair<int32_t, int32_t> FindTradePlayer(int32_t seller) {
    for (int draw = 0; draw < 250; ++draw) {
        const int32_t group = Random(5);
        if (TeamRow(seller).PositionCounts[group] < 4) continue;
        int32_t found = -1;
        ForEachPlayerOfTeam(seller, [&](int32_t player) {
            const TPlayer &p = Players[static_cast<std::size_t>(player)];
            // The walk visits the whole squad, so the test on found keeps the first match from
            // being overwritten by later ones.
            if (found < 0 && p.Position == group && p.LoanStatus < OnLoan) found = player;
        });
        if (found >= 1) return {found, group};
    }
    return {-1, -1};
}

bool IsTradeBuyer(int32_t club, int32_t seller, int32_t group, int32_t player) {
    if (club == seller) return false;
    const TTeam &t = TeamRow(club);
    const TTeam &s = TeamRow(seller);
    if (t.Human || t.AvailablePlayers >= 22 || t.Division < 1) return false;
    // The buyer may be one level below the seller and up to three above: a seller of level 10 can
    // sell to levels 9 to 13.
    if (t.Level < s.Level - 1 || t.Level > s.Level + 3) return false;
    // The buyer must be short in the group: for group 3, seven players still allow a purchase and
    // eight do not.
    if (t.PositionCounts[group] >= PositionQuotas[static_cast<std::size_t>(group)]) return false;
    // A European seller trades within Europe, or home to the player's own country.
    return GetConfederation(s.Country) != 0 || GetConfederation(t.Country) == 0 ||
           t.Country == Players[static_cast<std::size_t>(player)].Nationality;
}

int32_t FindTradeBuyer(int32_t first, int32_t last, int32_t seller, int32_t group, int32_t player) {
    for (int draw = 0; draw < 500; ++draw) {
        const int32_t c = DrawClub(first, last);
        if (IsClub(c) && IsTradeBuyer(c, seller, group, player)) return c;
    }
    return -1;
}

// --- the transfer list ---

struct SurplusRule {
    int32_t group;
    // A group of exactly this size is left alone, so group 3 has a player listed only from six
    // players on.
    int32_t listedAbove;
    int32_t loanDrawAbove;  // -1: never offered for loan
};
constexpr SurplusRule SurplusRules[] = {{0, 2, -1}, {1, 3, 30}, {2, 3, 30}, {3, 5, 40}, {4, 3, 30}};
constexpr int32_t LoanOfferBelowStrength = 40;

std::vector<int32_t> ShuffledSquad(int32_t club) {
    std::vector<int32_t> squad;
    ForEachPlayerOfTeam(club, [&](int32_t player) {
        if (Players[static_cast<std::size_t>(player)].LoanStatus < OnLoan) squad.push_back(player);
    });
    // Each place swaps with one drawn from all but the last: the game's own shuffle.
    const int32_t count = static_cast<int32_t>(squad.size());
    for (int32_t k = 0; k < count; ++k) std::swap(squad[static_cast<std::size_t>(k)], squad[static_cast<std::size_t>(Random(count - 1))]);
    return squad;
}
}  // namespace

int32_t BuyPlayerForPosition(int32_t buyer, int32_t group, int32_t strength, int64_t limit) {
    if (!IsClub(buyer) || group < 0 || group > 4) return -1;
    // Strength 30 searches 20 to 40. At 10 or below the lower bound is fixed at 5, so 8 searches 5
    // to 18.
    CandidateSearch search{buyer, group, strength > 10 ? strength - 10 : 5, strength + 10, UnitsToCurrency(limit),
                           true, 50};
    std::vector<int32_t> candidates = FindCandidates(search);
    if (candidates.empty()) {
        // The second search runs only when the first found nobody. It drops the strength window
        // and triples the limit, so 2,000 becomes 6,000, but the rules protecting the seller's
        // squad still hold.
        search.priceLimit = UnitsToCurrency(3 * limit);
        search.strengthWindow = false;
        search.cap = 30;
        candidates = FindCandidates(search);
    }
    if (candidates.empty()) return -1;
    const int32_t chosen = candidates[static_cast<std::size_t>(Random(static_cast<int32_t>(candidates.size())))];
    const int64_t price = CurrencyToUnits(Players[static_cast<std::size_t>(chosen)].MarketValue);
    return TransferPlayer(chosen, buyer, price) ? chosen : -1;
}

bool MakeAiTransfer(int32_t country) {
    const int32_t last = ClubsInGame() - 1;
    if (last < 0) return false;
    const TradeRange range = RangeOf(country);
    if (range.first > last) return false;
    const int32_t seller = FindSeller(range, last);
    if (seller < 0) return false;
    const auto [player, group] = FindTradePlayer(seller);
    if (player < 1) return false;
    // Buyers are drawn up to the last club in the game, not to the range's end, so a seller chosen
    // by country can sell to a club outside that country's league.
    const int32_t buyer = FindTradeBuyer(range.first, last, seller, group, player);
    if (buyer < 0) return false;
    return TransferPlayer(player, buyer, CurrencyToUnits(Players[static_cast<std::size_t>(player)].MarketValue));
}

void ListSurplusPlayersForSale(int32_t club) {
    if (!IsClub(club) || TeamRow(club).Human) return;
    // One shuffled order serves all groups; since each rule stops at its first eligible player,
    // the shuffle decides who is listed.
    const std::vector<int32_t> squad = ShuffledSquad(club);
    for (const SurplusRule &rule : SurplusRules) {
        if (TeamRow(club).PositionCounts[rule.group] <= rule.listedAbove) continue;
        for (int32_t player : squad) {
            TPlayer &p = Players[static_cast<std::size_t>(player)];
            if (p.Position != rule.group || p.Star || p.LineupStatus != 0) continue;
            p.ForSale = 1;
            p.AskingPrice = p.MarketValue;
            // The draw comes before the strength test, so it is used up even for a player too
            // strong to be loaned. A threshold of 30 passes for draws 31 to 99; group 0, at -1,
            // draws nothing.
            if (rule.loanDrawAbove >= 0 && Random(100) > rule.loanDrawAbove && p.Strength < LoanOfferBelowStrength)
                p.LoanStatus = OfferedForLoan;
            break;
        }
    }
}
