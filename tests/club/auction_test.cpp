// Player auctions: the decision with scripted draws, and many seeded series of both kinds whose
// every outcome is checked against the rules a player would notice.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <random>

#include "club/auction.h"
#include "club/auction_tolerance.h"
#include "club/market_prompts.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"
#include "support/scripted_random.h"

namespace {
constexpr int Human = 0, Seller = 1, Buyer = 2;
// Players count from 1 and each club has 26, so club 0 holds 1 to 26 and club 1 starts at 27.
constexpr int AuctionedPlayer = 27;  // club 1's first goalkeeper

// Four clubs of 26; club 0 human with 5,000,000, club 1 the only seller, club 2 the only buyer.
void BuildAuctionWorld() {
    BuildMarketWorld(4, 26);
    MakeHuman(Human);
    GameState.HumanCount = 1;
    // HumanTeams is filled from index 1, not 0.
    GameState.HumanTeams[1] = Human;
    for (int c = 0; c < 4; ++c) Club(c).AvailablePlayers = 26;
    Club(Buyer).AvailablePlayers = 20;
    // The tolerance is a global that other tests change, so it is put back here for each world.
    AuctionTolerance = 0;
}

// Takes a series of one auction from start to decision. The bid is placed only if the auction
// waits for one, since an auction nobody may bid in is already decided when StartAuction returns.
// One PlaceBid is enough because the world has a single human club.
AuctionOutcome RunOne(const AuctionSetup &setup, int64_t bid) {
    AuctionSeries series(setup);
    EXPECT_TRUE(series.StartAuction());
    if (series.Phase() == AuctionPhase::Bidding) series.PlaceBid(bid);
    EXPECT_EQ(series.Phase(), AuctionPhase::Decided);
    EXPECT_FALSE(series.HasNextAuction());
    return series.Outcome();
}
}  // namespace

TEST(DecideAuction, ScriptedDraws) {
    struct Case {
        const char *what;
        std::vector<int32_t> draws;  // group, price draw, then the decision's
        int64_t bid;
        bool noComputerBuyer;
        AuctionVerdict verdict;
        int32_t buyer;
        int64_t price;
    };
    // The player's value is 100,000 and the asking price 50,000. After the group and price draws
    // come the one-in-four draw, made only when there is a bid, then k, where 0 means 2 and 1
    // means 3, then the computer buyer and its extra margin. A computer pays the higher of price
    // and bid plus a margin: 60,000 + 1,000 + 500 = 61,500. Over 100,000 the least margin is
    // 10,000, so a bid of 120,000 leads to 130,000.
    const Case cases[] = {
        {"one in four: the bid wins", {0, 0, 1, 1}, 60'000, false, AuctionVerdict::SoldToHuman, Human, 60'000},
        {"else the computer pays the higher price and its margin", {0, 0, 0, 1, 2, 500}, 60'000, false,
         AuctionVerdict::SoldToComputer, Buyer, 61'500},
        {"a bid below the price never buys", {0, 0, 1, 1, 2, 0}, 40'000, false, AuctionVerdict::SoldToComputer, Buyer,
         51'000},
        {"above the value and three times the price", {0, 0, 0, 1}, 160'000, false, AuctionVerdict::SoldToHuman, Human,
         160'000},
        {"above the value and twice the price (k = 2)", {0, 0, 0, 0}, 120'000, false, AuctionVerdict::SoldToHuman,
         Human, 120'000},
        {"k = 3 and only twice the price", {0, 0, 0, 1, 2, 0}, 120'000, false, AuctionVerdict::SoldToComputer, Buyer,
         10'000 + 120'000},
        {"no computer buyer: the bid", {0, 0, 0, 1}, 60'000, true, AuctionVerdict::SoldToHuman, Human, 60'000},
        {"no computer buyer and no bid", {0, 0, 1}, 0, true, AuctionVerdict::Unsold, -1, 0},
        {"no computer buyer and a bid below the price", {0, 0, 1, 1}, 49'999, true, AuctionVerdict::Unsold, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BuildAuctionWorld();
        // With 22 available players club 2 no longer buys, which leaves no computer buyer at all.
        if (c.noComputerBuyer) Club(Buyer).AvailablePlayers = 22;
        // Created after the world is built, so that the first number goes to the group draw.
        ScriptedRandom script(c.draws);
        const AuctionOutcome outcome = RunOne({.AuctionsLeft = 1}, c.bid);
        EXPECT_EQ(outcome.Player, AuctionedPlayer);
        EXPECT_EQ(outcome.Seller, Seller);
        EXPECT_EQ(outcome.Verdict, c.verdict);
        EXPECT_EQ(outcome.Buyer, c.buyer);
        EXPECT_EQ(outcome.Price, c.price);
        EXPECT_EQ(Transfers.size(), c.verdict == AuctionVerdict::Unsold ? 0u : 1u);
        // A buyer of -1 means no sale, and the player must still be with his seller.
        EXPECT_EQ(PlayerAt(AuctionedPlayer).Team, c.buyer >= 0 ? c.buyer : Seller);
    }
}

TEST(DecideAuction, OwnAuctionAboveTheToleratedPriceFindsNoComputerBuyer) {
    struct Case {
        int32_t tolerance;
        int64_t minimum;
        AuctionVerdict verdict;
    };
    // Value 100,000: with tolerance 0 the limit is 112,000.
    for (const Case &c : {Case{0, 112'001, AuctionVerdict::Unsold}, Case{0, 112'000, AuctionVerdict::SoldToComputer},
                          Case{-10, 90'001, AuctionVerdict::Unsold}, Case{5, 105'000, AuctionVerdict::SoldToComputer}}) {
        SCOPED_TRACE(c.minimum);
        BuildAuctionWorld();
        // Has to follow BuildAuctionWorld, which sets the tolerance to 0. The cases give percent,
        // so -10 becomes -0.1.
        AuctionTolerance = c.tolerance / 100.0;
        // The setup already names the player and his minimum price, so the script has no group or
        // price draw.
        ScriptedRandom script({1, 2, 0});  // k, the buyer (club 2), the margin
        const AuctionOutcome outcome = RunOne({.OwnPlayer = 1, .MinimumPrice = c.minimum}, 0);
        EXPECT_EQ(outcome.Verdict, c.verdict);
        EXPECT_EQ(script.Asked().front(), 3);  // nobody may bid on his own player: no one-in-four draw
    }
}

namespace {
// Bids seeded amounts in thousands, now and then above the bidder's cash or below the price.
class SeededBidder : public MarketPrompts {
public:
    explicit SeededBidder(uint32_t seed) : rng_(seed) {}
    bool AcceptBuyOffer(const BuyOfferPrompt &) override { return false; }
    bool AcceptLoanRequest(const LoanRequestPrompt &) override { return false; }
    Currency BidInAuction(const AuctionBidPrompt &prompt) override {
        // Cash can be negative, and a distribution whose upper bound lies below its lower one is
        // not allowed; such a club bids 0.
        const int64_t cash = std::max<int64_t>(0, CurrencyToUnits(Teams[static_cast<std::size_t>(prompt.Club)].Cash));
        // The upper bound is 1.2 times the cash, counted in thousands: 400,000 in cash gives bids
        // from 0 to 480,000.
        const int64_t thousands = std::uniform_int_distribution<int64_t>(0, cash * 6 / 5000)(rng_);
        return UnitsToCurrency(thousands * 1000);
    }
    bool AcceptSalaryDemand(const SalaryDemandPrompt &) override { return false; }

private:
    std::mt19937 rng_;
};

// The port of a test while it lives; the automatic one after.
class ScopedMarketPort {
public:
    explicit ScopedMarketPort(std::shared_ptr<MarketPrompts> port) { InstallMarketPort(std::move(port)); }
    // Runs on a failed ASSERT too, since that returns from the test body, so the bidder doesn't
    // stay installed for later tests.
    ~ScopedMarketPort() { InstallMarketPort(nullptr); }
    // A copy would take the port away when it died, while the first object still counted on it.
    ScopedMarketPort(const ScopedMarketPort &) = delete;
    ScopedMarketPort &operator=(const ScopedMarketPort &) = delete;
};

// The least a computer adds to the base price. Upper limits belong to their bracket: 100,000 gives
// 1,000 and 100,001 gives 10,000.
int64_t MarginFloor(int64_t price) {
    return price <= 100'000 ? 1'000 : price <= 500'000 ? 10'000 : price <= 1'000'000 ? 30'000 : 50'000;
}
// The width of the random part above the floor, itself excluded. A base of 60,000 can sell for
// 61,000 up to 70,999. There is one bracket more than in MarginFloor, at 2,000,000.
int64_t MarginSpan(int64_t price) {
    return price <= 100'000 ? 10'000 : price <= 500'000 ? 50'000 : price <= 1'000'000 ? 100'000 : price <= 2'000'000 ? 200'000 : 300'000;
}
}  // namespace

TEST(AuctionSeries, FiveHundredSeededSeriesEachAuctionEndsInOneSoundOutcome) {
    // Counted by the number of the verdict, so the three verdicts have to be 0, 1 and 2.
    int sold[3] = {0, 0, 0};
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(seed);
        // This generator only builds the world. The game's own draws come from SeedRandom and the
        // bids from the bidder's generator, so a failing seed can be repeated alone.
        std::mt19937 world(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(world); };
        BuildMarketWorld(12, 26);
        SeedRandom(seed);
        const int humans = pick(1, 3);
        GameState.HumanCount = humans;
        for (int h = 1; h <= humans; ++h) {
            MakeHuman(h - 1);
            GameState.HumanTeams[h] = h - 1;
            Club(h - 1).Cash = UnitsToCurrency(pick(-50, 400) * 1000);
        }
        for (int c = 0; c < 12; ++c) {
            Club(c).AvailablePlayers = pick(10, 26);
            Club(c).Level = pick(8, 12);
        }
        // Entry 0 is left out, as players are numbered from 1.
        for (std::size_t p = 1; p < Players.size(); ++p) {
            Players[p].MarketValue = UnitsToCurrency(pick(1, 600) * 1000);
            Players[p].Strength = pick(10, 60);
        }
        AuctionTolerance = std::array<double, 3>{-0.1, 0, 0.05}[static_cast<std::size_t>(pick(0, 2))];
        // Half the series, roughly, sell one of players 1 to 26, who belong to club 0. That club
        // is human in every seed, as there is at least one human.
        const bool own = pick(0, 1) == 1;
        const AuctionSetup setup = own ? AuctionSetup{.OwnPlayer = pick(1, 26), .MinimumPrice = pick(1, 300) * 1000}
                                       : AuctionSetup{.AuctionsLeft = pick(1, 3)};
        auto bidder = std::make_shared<SeededBidder>(seed);
        const ScopedMarketPort installed(bidder);

        AuctionSeries series(setup);
        // The loop below reads rowsBefore ahead of each StartAuction, because an auction decided
        // at its start adds its transfer row inside that call.
        int auctions = 0, ends = 0;
        // An auction nobody may bid in is decided as it starts.
        for (std::size_t rowsBefore = Transfers.size(); series.StartAuction(); rowsBefore = Transfers.size()) {
            ++auctions;
            const int64_t asking = series.AskingPrice();
            std::map<int32_t, int64_t> bids;
            while (series.Phase() == AuctionPhase::Bidding) {
                const int32_t club = series.Bidder();
                ASSERT_NE(club, series.Seller());
                const int64_t bid = CurrencyToUnits(bidder->BidInAuction({.Club = club}));
                // A bid above the club's cash is turned away and the club passes with 0 instead.
                // It is not kept in bids, so it can't count as the best offer further down.
                if (series.PlaceBid(bid) == BidAnswer::AboveCash) {
                    EXPECT_GT(UnitsToCurrency(bid), Club(club).Cash);
                    series.PlaceBid(0);
                } else {
                    bids[club] = bid;
                }
            }
            const AuctionOutcome &o = series.Outcome();
            ++sold[static_cast<int>(o.Verdict)];
            EXPECT_NE(o.Buyer, o.Seller);
            if (o.Verdict == AuctionVerdict::Unsold) {
                EXPECT_EQ(Transfers.size(), rowsBefore);
                EXPECT_EQ(PlayerAt(o.Player).Team, o.Seller);
            } else {
                ASSERT_EQ(Transfers.size(), rowsBefore + 1);
                EXPECT_EQ(Transfers.back().Player, o.Player);
                EXPECT_EQ(Transfers.back().ToTeam, o.Buyer);
                EXPECT_EQ(Transfers.back().Price, o.Price);
                EXPECT_EQ(PlayerAt(o.Player).Team, o.Buyer);
            }
            if (o.Verdict == AuctionVerdict::SoldToHuman) {
                EXPECT_TRUE(Club(o.Buyer).Human);
                // A club with no recorded bid reads as 0 here, so a sale to a club that never bid
                // shows up as a wrong price.
                EXPECT_EQ(bids[o.Buyer], o.Price);
                EXPECT_GE(o.Price, asking);
            }
            if (o.Verdict == AuctionVerdict::SoldToComputer) {
                EXPECT_FALSE(Club(o.Buyer).Human);
                int64_t best = 0;
                for (const auto &[club, bid] : bids) best = std::max(best, bid);
                // Bids below the asking price are recorded too, hence the maximum: asking 50,000
                // with a best bid of 40,000 gives a base of 50,000.
                const int64_t base = std::max(asking, best);
                EXPECT_GE(o.Price - base, MarginFloor(base));
                EXPECT_LT(o.Price - base, MarginFloor(base) + MarginSpan(base));
            }
            if (!series.HasNextAuction()) {
                ++ends;
                break;
            }
        }
        // A series ends either by the break above or by StartAuction returning false with the
        // phase at Over. Exactly one of the two must have happened; both together would make 2.
        EXPECT_EQ(ends + (series.Phase() == AuctionPhase::Over ? 1 : 0), 1);  // the main window opens once
        EXPECT_LE(auctions, own ? 1 : setup.AuctionsLeft);
    }
    // The seeds reach every outcome.
    EXPECT_GT(sold[0], 0);
    EXPECT_GT(sold[1], 0);
    EXPECT_GT(sold[2], 0);
}

TEST(AuctionSeries, HeadlessSeriesPassesWithTheAutomaticPortAndEndsOnce) {
    BuildAuctionWorld();
    SeedRandom(7);
    // No port is installed here, so the automatic one answers for the human club. It passes, and
    // no auction may end with a human buyer.
    const std::vector<AuctionOutcome> outcomes = RunAuctionSeries({.AuctionsLeft = 3});
    ASSERT_FALSE(outcomes.empty());
    EXPECT_LE(outcomes.size(), 3u);
    for (const AuctionOutcome &o : outcomes) EXPECT_NE(o.Verdict, AuctionVerdict::SoldToHuman);
}

TEST(AuctionSeries, NoSellerEndsTheSeriesAtOnce) {
    BuildAuctionWorld();
    // Club 0 keeps its 26 players, yet the test expects no auction: a human club is not picked as
    // seller.
    for (int c = 1; c < 4; ++c) Club(c).AvailablePlayers = 10;
    AuctionSeries series({.AuctionsLeft = 3});
    // A false return is the normal sign that the series is over, and no outcome is recorded for
    // it.
    EXPECT_FALSE(series.StartAuction());
    EXPECT_EQ(series.Phase(), AuctionPhase::Over);
    EXPECT_TRUE(series.Outcomes().empty());
}
