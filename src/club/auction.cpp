/*
 * Runs player auctions as a state machine held in one AuctionSeries object. StartAuction settles
 * player, seller and asking price, then looks for the first human club able to bid. PlaceBid takes
 * one answer and moves to the next slot; when no slot is left, Decide chooses the outcome and
 * Settle makes the transfer and records it. If no human club qualifies, StartAuction returns with
 * the auction already decided. Prices and bids are whole units, cash and market values
 * fixed-point, so comparisons convert first.
 */
#include "club/auction.h"

#include <algorithm>

#include "club/auction_tolerance.h"
#include "club/club_rows.h"
#include "club/division_slot_draws.h"
#include "club/market_prompts.h"
#include "club/team_players.h"
#include "club/transfers.h"
#include "state/calendar_date.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
// The limits named Above and Below are strict: a scanned seller needs at least 26 in the squad and
// 12 available, a drawn one 16 available.
constexpr int32_t SellerSquadAbove = 25, SellerAvailableAbove = 11, DrawnSellerAvailableAbove = 15;
constexpr int32_t SellerDraws = 250, GroupDraws = 250, BuyerDraws = 500;
constexpr int32_t PlayersOfGroupAtLeast = 3;
constexpr int32_t BidderSquadBelow = 28;
constexpr int32_t BuyerAvailableBelow = 22;
constexpr int32_t StrongPlayerFrom = 25;
constexpr double ToleranceWhenUnset = 0.12;
constexpr int32_t TextSuspended = 60, TextBooked = 59, TextInjured = 62;

const TTeam &TeamAt(int32_t club) { return Teams[static_cast<std::size_t>(club)]; }

// What a computer buyer pays on top of the price, so the sale ends above the best human bid. A
// price on a boundary belongs to the lower band: 500,000 adds 10,000 to 59,999, but 500,001 adds
// 30,000 to 129,999.
int64_t Margin(int64_t price) {
    if (price <= 100'000) return 1'000 + Random(10'000);
    if (price <= 500'000) return 10'000 + Random(50'000);
    if (price <= 1'000'000) return 30'000 + Random(100'000);
    if (price <= 2'000'000) return 50'000 + Random(200'000);
    return 50'000 + Random(300'000);
}

// Index of the first club of the country of a league drawn at random; 0 with fewer than two leagues.
int32_t DrawScanStart() {
    if (Leagues.size() < 2) return 0;
    const int32_t country = Leagues[static_cast<std::size_t>(Random(static_cast<int32_t>(Leagues.size())))].Country;
    for (int32_t c = 0; c < ClubsInGame(); ++c)
        if (TeamAt(c).Country == country) return c;
    return 0;
}

int32_t DrawClubFrom(int32_t first) { return first + Random(ClubsInGame() - 1 - first); }
}  // namespace

// The first match wins, so a player both suspended and injured shows only the suspension.
// Suspensions and cards count per competition kind; a kind out of range gives the empty status.
AuctionCardStatus AuctionCardStatusOf(int32_t player) {
    const TPlayer *p = PlayerRow(player);
    const int32_t kind = GameState.CurrentKind;
    if (!p || !PerKind<int32_t>::InRange(kind)) return {};
    if (p->SuspensionGames[kind] >= 1) return {.Text = TextSuspended, .Games = p->SuspensionGames[kind]};
    if (p->YellowCards[kind] >= 3) return {.Text = TextBooked};
    if (p->InjuredUntil > CurrentDate()) return {.Text = TextInjured, .InjuredUntil = p->InjuredUntil};
    return {};
}

AuctionSeries::AuctionSeries(const AuctionSetup &setup)
    : own_(setup.OwnPlayer >= 0), ownPlayer_(setup.OwnPlayer), minimumPrice_(setup.MinimumPrice),
      left_(setup.AuctionsLeft) {}

// Scans upward from scanStart_, which favours the drawn country but can run on past it. The draws
// after it test only the available players, so they may return the last buyer, which the scan
// leaves out.
int32_t AuctionSeries::PickSeller() const {
    const int32_t clubs = ClubsInGame();
    for (int32_t c = scanStart_; c < clubs; ++c) {
        const TTeam &t = TeamAt(c);
        if (!t.Human && t.SquadSize > SellerSquadAbove && t.AvailablePlayers > SellerAvailableAbove && c != lastBuyer_)
            return c;
    }
    for (int32_t k = 0; k < SellerDraws; ++k) {
        const int32_t c = DrawClubFrom(scanStart_);
        if (c >= 0 && c < clubs && !TeamAt(c).Human && TeamAt(c).AvailablePlayers > DrawnSellerAvailableAbove) return c;
    }
    return -1;
}

// Chance picks the position group, not the player: the first one in squad order with LoanStatus
// below 2 is taken. A result of 0 stands for no player.
int32_t AuctionSeries::PickPlayer(int32_t seller) const {
    const std::vector<int32_t> squad = PlayersOf(seller);
    for (int32_t k = 0; k < GroupDraws; ++k) {
        const int32_t group = Random(5);
        if (TeamAt(seller).PositionCounts[group] < PlayersOfGroupAtLeast) continue;
        for (int32_t p : squad) {
            const TPlayer &player = Players[static_cast<std::size_t>(p)];
            if (player.Position == group && player.LoanStatus < 2) return p;
        }
    }
    return 0;
}

bool AuctionSeries::StartAuction() {
    seller_ = -1;
    bestBid_ = 0;
    bestBidder_ = -1;
    outcome_ = {};
    scanStart_ = DrawScanStart();
    int32_t player = 0;
    if (own_) {
        player = outcomes_.empty() ? ownPlayer_ : 0;
    } else {
        const int32_t seller = PickSeller();
        if (seller >= 0) player = PickPlayer(seller);
    }
    const TPlayer *p = PlayerRow(player);
    if (!p || !IsClub(p->Team)) {
        phase_ = AuctionPhase::Over;
        return false;
    }
    player_ = player;
    seller_ = p->Team;
    // A computer-run auction asks about half the market value: 400,000 gives 200,000 to 200,999.
    // Price and seller must be set before FindFirstBidder, because MayBid reads both.
    price_ = own_ ? minimumPrice_ : RoundRatio(p->MarketValue, 2 * CurrencyScale) + Random(1000);
    phase_ = AuctionPhase::Bidding;
    FindFirstBidder();
    return true;
}

bool AuctionSeries::MayBid(int32_t club) const {
    if (!IsClub(club) || club == seller_) return false;
    const TTeam &t = TeamAt(club);
    return t.Cash >= UnitsToCurrency(price_) && t.SquadSize < BidderSquadBelow;
}

void AuctionSeries::FindFirstBidder() {
    humanWins_ = false;
    for (int32_t slot = 1; slot <= std::min(GameState.HumanCount, 6); ++slot) {
        if (!MayBid(GameState.HumanTeams[slot])) continue;
        slot_ = slot;
        bidder_ = GameState.HumanTeams[slot];
        humanWins_ = true;
        return;
    }
    bidder_ = -1;
    Decide();
}

// AboveCash returns before AdvanceBidder, so the same club stays the bidder and can answer again.
// A negative bid, or one from a club without positive cash, becomes 0 and cannot beat bestBid_,
// which starts at 0.
BidAnswer AuctionSeries::PlaceBid(int64_t bid) {
    if (phase_ != AuctionPhase::Bidding || bidder_ < 0) return BidAnswer::Taken;
    const Currency cash = TeamAt(bidder_).Cash;
    if (cash > 0 && UnitsToCurrency(bid) > cash) return BidAnswer::AboveCash;
    const BidAnswer answer = cash < 0 ? BidAnswer::InDebt : BidAnswer::Taken;
    if (cash <= 0 || bid < 0) bid = 0;
    // An equal later bid does not take the place of an earlier one.
    if (bid > bestBid_) {
        bestBid_ = bid;
        bestBidder_ = bidder_;
    }
    AdvanceBidder();
    return answer;
}

void AuctionSeries::AdvanceBidder() {
    const int32_t last = std::min(GameState.HumanCount, 6);
    while (slot_ < last) {
        ++slot_;
        if (MayBid(GameState.HumanTeams[slot_])) {
            bidder_ = GameState.HumanTeams[slot_];
            return;
        }
    }
    bidder_ = -1;
    Decide();
}

// With a seller of level 10, a strong player can go to levels 8 to 13 in any confederation if the
// buyer has a division; others go to levels 8 to 12 within the seller's confederation.
int32_t AuctionSeries::DrawComputerBuyer() const {
    const TPlayer &p = Players[static_cast<std::size_t>(player_)];
    const TTeam &seller = TeamAt(seller_);
    const bool strong = p.Strength >= StrongPlayerFrom;
    const int sellerZone = GetConfederation(seller.Country);
    for (int32_t k = 0; k < BuyerDraws; ++k) {
        const int32_t c = DrawClubFrom(scanStart_);
        if (c < 0 || c >= ClubsInGame() || c == seller_) continue;
        const TTeam &t = TeamAt(c);
        if (t.Human || t.AvailablePlayers >= BuyerAvailableBelow || t.Level < seller.Level - 2) continue;
        if (strong && t.Division > 0 && t.Level <= seller.Level + 3) return c;
        if (!strong && t.Level <= seller.Level + 2 && GetConfederation(t.Country) == sellerZone) return c;
    }
    return -1;
}

void AuctionSeries::Decide() {
    humanWins_ = humanWins_ && Random(4) == 1;
    // A bid that reaches the asking price has a 1 in 4 chance from the line above, and wins
    // outright when it beats both the market value and k times the price. Asking 200,000 for a
    // player worth 400,000, a bid of 450,000 wins outright with k = 2 but not with k = 3.
    const int64_t k = Random(3) == 0 ? 2 : 3;
    const Currency value = Players[static_cast<std::size_t>(player_)].MarketValue;
    if (bestBidder_ < 0 || bestBid_ < price_)
        humanWins_ = false;
    else if (UnitsToCurrency(bestBid_) > value && bestBid_ > k * price_)
        humanWins_ = true;
    if (humanWins_) {
        Settle(AuctionVerdict::SoldToHuman, bestBidder_, bestBid_);
        return;
    }
    if (AuctionTolerance == 0) AuctionTolerance = ToleranceWhenUnset;
    // The tolerance is a whole number of hundredths: the limit is compared exactly.
    const int64_t tolerancePercent = Round(AuctionTolerance * 100);
    // Too high a minimum price ends the coach's own auction without a computer buyer: at 12
    // percent, a player worth 1,000,000 stays unsold above 1,120,000.
    if (own_ && UnitsToCurrency(price_) * 100 > value * (100 + tolerancePercent)) {
        Settle(AuctionVerdict::Unsold, -1, 0);
        return;
    }
    // A losing human bid still raises what the computer buyer pays. If no buyer turns up, a bid
    // that reached the asking price wins after all.
    price_ = std::max(price_, bestBid_);
    const int32_t buyer = DrawComputerBuyer();
    if (buyer >= 0)
        Settle(AuctionVerdict::SoldToComputer, buyer, price_ + Margin(price_));
    else if (bestBidder_ >= 0 && bestBid_ >= price_)
        Settle(AuctionVerdict::SoldToHuman, bestBidder_, bestBid_);
    else
        Settle(AuctionVerdict::Unsold, -1, 0);
}

void AuctionSeries::Settle(AuctionVerdict verdict, int32_t buyer, int64_t price) {
    // A refused transfer is recorded as unsold, with no buyer and no price. That also clears
    // lastBuyer_, so no club is left out of the next seller scan.
    if (verdict != AuctionVerdict::Unsold && !TransferPlayer(player_, buyer, price)) verdict = AuctionVerdict::Unsold;
    if (verdict == AuctionVerdict::Unsold) {
        buyer = -1;
        price = 0;
    }
    lastBuyer_ = buyer;
    outcome_ = {.Player = player_, .Seller = seller_, .Verdict = verdict, .Buyer = buyer, .Price = price};
    outcomes_.push_back(outcome_);
    phase_ = AuctionPhase::Decided;
    bidder_ = -1;
    if (!own_) --left_;
}

// StartAuction does not check left_, so callers must ask here between auctions.
bool AuctionSeries::HasNextAuction() const { return phase_ == AuctionPhase::Decided && !own_ && left_ > 0; }

std::vector<AuctionOutcome> RunAuctionSeries(const AuctionSetup &setup) {
    // The picks and sales read and recount squads: one list of every team's players for the series.
    const TeamPlayersScope lists;
    AuctionSeries series(setup);
    while (series.StartAuction()) {
        while (series.Phase() == AuctionPhase::Bidding) {
            const AuctionBidPrompt prompt{.Player = series.Player(), .Club = series.Bidder(),
                                          .HighestBid = UnitsToCurrency(series.BestBid())};
            // A bid the bidder cannot pay counts as a pass here: a headless bidder is not asked twice.
            if (series.PlaceBid(CurrencyToUnits(MarketPort().BidInAuction(prompt))) == BidAnswer::AboveCash)
                series.PlaceBid(0);
        }
        if (!series.HasNextAuction()) break;
    }
    return series.Outcomes();
}
