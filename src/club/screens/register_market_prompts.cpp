#include "club/screens/register_market_prompts.h"

#include <QApplication>

#include "platform/screen_registry.h"

namespace {
// A question answered yes when its dialog was accepted; a dialog that is not registered says no.
bool Accepted(const ScreenRequest &request) {
    return OpenScreen(request, QApplication::activeWindow()).Result == QDialog::Accepted;
}
}  // namespace

bool QtMarketPrompts::AcceptBuyOffer(const BuyOfferPrompt &offer) {
    return Accepted({.Screen = ScreenId::BuyOffer, .Team = offer.BuyingClub, .Player = offer.Player, .Amount = offer.Amount});
}

bool QtMarketPrompts::AcceptLoanRequest(const LoanRequestPrompt &request) {
    return Accepted({.Screen = ScreenId::LoanRequest, .Team = request.BorrowingClub, .Player = request.Player});
}
