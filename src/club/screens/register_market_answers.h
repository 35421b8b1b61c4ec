#pragma once
// The Qt side of the market port's questions that the market screens answer: the salary demand
// (TForm61) and the selling club's human coach (TForm49), each opened through the registry over
// the active window. QtMarketAnswers answers those two and leaves the port's other questions to
// the automatic side.
#include "club/market_prompts.h"

bool AskSalaryDemand(const SalaryDemandPrompt &demand);
bool AskHumanSeller(const SellerBidPrompt &bid);

class QtMarketAnswers : public AutomaticMarketPrompts {
public:
    bool AcceptSalaryDemand(const SalaryDemandPrompt &demand) override { return AskSalaryDemand(demand); }
    bool AcceptBidAsSeller(const SellerBidPrompt &bid) override { return AskHumanSeller(bid); }
};
