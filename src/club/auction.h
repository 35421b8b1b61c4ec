#pragma once
// Player auctions: a series of computer-run auctions of players of computer clubs (the day before
// a league day when a human squad is short), or the coach's own auction of one of his players.
// Each auction is a small state machine: pick the player and his asking price, take the human
// clubs' bids slot by slot in hot-seat order, decide (a human winner, a computer buyer with its
// margin, or nobody), then the next auction or the end of the series. The auction screen shows it
// and waits its pauses on its own timers; RunAuctionSeries plays a series headless with the market
// port's bids.
#include <cstdint>
#include <vector>

#include "state/record_types.h"

// The computer buyer's tolerance above the market value in the coach's own auction is
// AuctionTolerance (club/auction_tolerance.h); the first decision turns 0 into 0.12.

struct AuctionSetup {
    // The coach's own auction: this player, at least this price (whole units), one auction.
    int32_t OwnPlayer = -1;
    int64_t MinimumPrice = 0;
    // A computer-run series: this many auctions of players the series picks.
    int32_t AuctionsLeft = 0;
};

enum class AuctionPhase { Bidding, Decided, Over };
enum class AuctionVerdict { Unsold, SoldToHuman, SoldToComputer };
// A bid above the bidder's positive cash is not taken and he bids again; a bidder in debt bids 0.
enum class BidAnswer { Taken, AboveCash, InDebt };

struct AuctionOutcome {
    int32_t Player = 0;
    int32_t Seller = -1;
    AuctionVerdict Verdict = AuctionVerdict::Unsold;
    int32_t Buyer = -1;
    int64_t Price = 0;  // whole units
};

// What the auction card says of the player's state: text 60, the games and text 61 for a
// suspension; text 59 for three or more yellow cards; text 62 and the date for an injury; 0 for none.
struct AuctionCardStatus {
    int32_t Text = 0;
    int32_t Games = 0;
    DateValue InjuredUntil = 0;
};
AuctionCardStatus AuctionCardStatusOf(int32_t player);

class AuctionSeries {
public:
    explicit AuctionSeries(const AuctionSetup &setup);

    // Starts the next auction: picks the seller and the player (or takes the coach's), draws the
    // asking price and finds the first bidder, deciding at once when no human club may bid. False
    // when no player was found: the series is over.
    bool StartAuction();
    // The bidder's bid in whole units (0 passes). After the last bidder the auction is decided.
    BidAnswer PlaceBid(int64_t bid);
    // After a decision: true when the series goes on with another auction (the second pause), false
    // when it ends (the first).
    bool HasNextAuction() const;

    AuctionPhase Phase() const { return phase_; }
    bool Own() const { return own_; }
    int32_t Player() const { return player_; }
    int32_t Seller() const { return seller_; }
    int64_t AskingPrice() const { return price_; }
    int32_t Bidder() const { return bidder_; }
    int32_t BidderSlot() const { return slot_; }
    int64_t BestBid() const { return bestBid_; }
    const AuctionOutcome &Outcome() const { return outcome_; }
    const std::vector<AuctionOutcome> &Outcomes() const { return outcomes_; }

private:
    int32_t PickSeller() const;
    int32_t PickPlayer(int32_t seller) const;
    bool MayBid(int32_t club) const;
    void FindFirstBidder();
    void AdvanceBidder();
    void Decide();
    int32_t DrawComputerBuyer() const;
    void Settle(AuctionVerdict verdict, int32_t buyer, int64_t price);

    bool own_ = false;
    int32_t ownPlayer_ = -1;
    int64_t minimumPrice_ = 0;
    int32_t left_ = 0;
    AuctionPhase phase_ = AuctionPhase::Over;
    int32_t player_ = 0;
    int32_t seller_ = -1;
    int64_t price_ = 0;
    int64_t bestBid_ = 0;
    int32_t bestBidder_ = -1;
    int32_t slot_ = 0;
    int32_t bidder_ = -1;
    bool humanWins_ = false;
    int32_t scanStart_ = 0;
    int32_t lastBuyer_ = -1;
    AuctionOutcome outcome_{};
    std::vector<AuctionOutcome> outcomes_;
};

// Plays a whole series headless, each bidder asked through the market port; the outcomes in order.
std::vector<AuctionOutcome> RunAuctionSeries(const AuctionSetup &setup);
