// Where the market and career ports live.
#include "club/career_prompts.h"
#include "club/market_prompts.h"
#include "state/interaction.h"
#include "state/language.h"
#include "state/port_slot.h"

// The question goes through the user port, so whichever port is installed there gives the answer.
bool CareerPrompts::ConfirmResignation() { return UserPort().Confirm(GetLanguageText(653)); }

MarketPrompts &MarketPort() { return *PortSlot<MarketPrompts, AutomaticMarketPrompts>(); }

// The template pair must match the one in MarketPort, because another pair would be a different
// instantiation and the accessor would not use it.
std::shared_ptr<MarketPrompts> InstallMarketPort(std::shared_ptr<MarketPrompts> port) {
    return InstallPortIn<MarketPrompts, AutomaticMarketPrompts>(std::move(port));
}

CareerPrompts &CareerPort() { return *PortSlot<CareerPrompts, AutomaticCareerPrompts>(); }

std::shared_ptr<CareerPrompts> InstallCareerPort(std::shared_ptr<CareerPrompts> port) {
    return InstallPortIn<CareerPrompts, AutomaticCareerPrompts>(std::move(port));
}
