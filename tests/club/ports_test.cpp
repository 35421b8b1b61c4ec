#include <gtest/gtest.h>

#include <memory>

#include "club/career_prompts.h"
#include "club/market_prompts.h"

// Until a screen answers for him, a human coach takes no part: offers and loan requests refused,
// every auction bid passed, the salary demand declined, another coach's bid refused, job offers
// declined, the invitation left unanswered, the computer's call-up, no friendlies. Headless runs
// play with the same answers.
TEST(Ports, TheAutomaticSidesAnswerAsACoachWhoTakesNoPart) {
    EXPECT_FALSE(MarketPort().AcceptBuyOffer({.Player = 5, .BuyingClub = 2, .Amount = 1'000'000}));
    EXPECT_FALSE(MarketPort().AcceptLoanRequest({.Player = 5, .BorrowingClub = 2}));
    EXPECT_EQ(MarketPort().BidInAuction({.Player = 5, .Club = 2, .HighestBid = 10'000}), 0);
    EXPECT_FALSE(MarketPort().AcceptSalaryDemand({.Player = 5, .Salary = 2'000}));
    EXPECT_FALSE(MarketPort().AcceptBidAsSeller({.Player = 5, .BiddingClub = 2, .Amount = 1'000'000}));
    EXPECT_EQ(CareerPort().ChooseJobOffer({.Coach = 1, .Clubs = {3, 4, -1, -1}}), -1);
    EXPECT_EQ(CareerPort().AnswerInvitation({.Coach = 1, .Pot = 2, .Kind = 7}), -1);
    EXPECT_FALSE(CareerPort().PickCallUp(1));
    EXPECT_FALSE(CareerPort().WantFriendlies());
}

namespace {
class SellingCoach : public AutomaticMarketPrompts {
public:
    bool AcceptBuyOffer(const BuyOfferPrompt &) override { return true; }
};
}  // namespace

TEST(Ports, AnInstalledPortAnswersUntilTheAutomaticOneIsPutBack) {
    auto previous = InstallMarketPort(std::make_shared<SellingCoach>());
    EXPECT_TRUE(MarketPort().AcceptBuyOffer({}));
    EXPECT_FALSE(MarketPort().AcceptLoanRequest({}));
    InstallMarketPort(nullptr);
    EXPECT_FALSE(MarketPort().AcceptBuyOffer({}));
    InstallMarketPort(previous);
}
