#pragma once
// The port through which the transfer market asks a human club's coach: a computer club's offer for
// one of his players, a loan request, a bid in an auction, the salary a player demands after a bid,
// another human coach's bid for one of his players.
// The automatic side gives the answers of a coach who takes no part (refuse, pass, decline), which
// is also what every headless run plays with.
#include <cstdint>
#include <memory>

#include "state/record_types.h"

// A computer club wants to buy a player of a human club.
struct BuyOfferPrompt {
    int32_t Player = -1;
    int32_t BuyingClub = -1;
    Currency Amount = 0;
};

// A computer club asks to borrow a player of a human club.
struct LoanRequestPrompt {
    int32_t Player = -1;
    int32_t BorrowingClub = -1;
};

// An auction has reached a human club's coach: the player, the bid to beat and the club asked.
struct AuctionBidPrompt {
    int32_t Player = -1;
    int32_t Club = -1;
    Currency HighestBid = 0;
};

// The player whose club accepted a human coach's bid asks for his wage.
struct SalaryDemandPrompt {
    int32_t Player = -1;
    Currency Salary = 0;
    // The multiple of his present salary that he asks for.
    int32_t Multiple = 1;
};

// Another human coach bids for a player of a human club at the same machine.
struct SellerBidPrompt {
    int32_t Player = -1;
    int32_t BiddingClub = -1;
    Currency Amount = 0;
};

class MarketPrompts {
public:
    virtual ~MarketPrompts() = default;
    // True when the coach sells the player for the amount.
    virtual bool AcceptBuyOffer(const BuyOfferPrompt &) = 0;
    // True when the coach lends the player.
    virtual bool AcceptLoanRequest(const LoanRequestPrompt &) = 0;
    // The coach's bid, or 0 when he passes.
    virtual Currency BidInAuction(const AuctionBidPrompt &) = 0;
    // True when the coach agrees to the wage; leaving the question declines it.
    virtual bool AcceptSalaryDemand(const SalaryDemandPrompt &) = 0;
    // True when the selling club's human coach accepts the bid. A port that does not ask refuses.
    virtual bool AcceptBidAsSeller(const SellerBidPrompt &) { return false; }
};

class AutomaticMarketPrompts : public MarketPrompts {
public:
    bool AcceptBuyOffer(const BuyOfferPrompt &) override { return false; }
    bool AcceptLoanRequest(const LoanRequestPrompt &) override { return false; }
    Currency BidInAuction(const AuctionBidPrompt &) override { return 0; }
    bool AcceptSalaryDemand(const SalaryDemandPrompt &) override { return false; }
    bool AcceptBidAsSeller(const SellerBidPrompt &) override { return false; }
};

// The market port in use; automatic until the app installs its dialogs.
MarketPrompts &MarketPort();
// Installs a market port (nullptr restores the automatic one) and returns the previous one.
std::shared_ptr<MarketPrompts> InstallMarketPort(std::shared_ptr<MarketPrompts> port);
