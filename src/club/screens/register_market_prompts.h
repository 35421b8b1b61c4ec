#pragma once
// The market port on Qt: a computer club's offer (TForm68) and loan request (TForm59) as modal
// dialogs over the active window. An auction takes its
// bids on its own screen (TForm23), so the port's bid passes. The salary demand and a human
// seller's answer are the market screens' (QtMarketAnswers); further questions join as overrides.
#include "club/screens/register_market_answers.h"

class QtMarketPrompts : public QtMarketAnswers {
public:
    bool AcceptBuyOffer(const BuyOfferPrompt &offer) override;
    bool AcceptLoanRequest(const LoanRequestPrompt &request) override;
};
