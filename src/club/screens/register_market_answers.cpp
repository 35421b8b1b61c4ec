/*
 * Turns the market's two questions into screen requests and reads a yes from an accepted dialog.
 * The prompt's values travel in the general fields of ScreenRequest.
 */
#include "club/screens/register_market_answers.h"

#include <QApplication>

#include "platform/screen_registry.h"

namespace {
bool Accepted(const ScreenRequest &request) {
    return OpenScreen(request, QApplication::activeWindow()).Result == QDialog::Accepted;
}
}  // namespace

bool AskSalaryDemand(const SalaryDemandPrompt &demand) {
    // The multiple travels in Kind and the salary in Amount, so the BidResult form has to read
    // them from those fields.
    return Accepted({.Screen = ScreenId::BidResult, .Player = demand.Player, .Kind = demand.Multiple,
                     .Amount = demand.Salary});
}

// The bidding club goes into OtherTeam; Team is not set here.
bool AskHumanSeller(const SellerBidPrompt &bid) {
    return Accepted({.Screen = ScreenId::HumanSellerAnswer, .Player = bid.Player, .OtherTeam = bid.BiddingClub,
                     .Amount = bid.Amount});
}
