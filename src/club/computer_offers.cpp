#include "club/computer_offers.h"

#include "club/club_rows.h"
#include "club/loans.h"
#include "club/mail_writer.h"
#include "state/money.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
constexpr int MailSale = 12;
// A listed player whose asking price is within the offer is offered his asking price less this share.
constexpr int64_t ListedOfferCutPercent = 20;

// Round(amount in units x percent / 100), from the fixed-point amount exactly.
int64_t PercentOfUnits(Currency amount, int64_t percent) { return RoundRatio(amount * percent, 100 * CurrencyScale); }

int64_t OfferSharePercent(int32_t r) {
    if (r <= 40) return 25;
    if (r <= 70) return 35;
    if (r <= 85) return 45;
    if (r <= 95) return 50;
    return 60;
}

bool IsPlayerOf(const TPlayer *p, int32_t club) { return p && p->Team == club && IsClub(club); }
}  // namespace

CommandResult SellPlayerToAiClub(int32_t player, int32_t buyer, SaleDeduction deduction, SaleMail mail,
                                 int64_t price) {
    TPlayer *p = PlayerRow(player);
    if (!p || !IsClub(buyer) || Teams[static_cast<std::size_t>(buyer)].Human) return CommandResult::Refused(0);
    const int32_t seller = p->Team;
    const Currency oldValue = p->MarketValue;
    p->MarketValue = UnitsToCurrency(price);
    if (!TransferPlayer(player, buyer, price, deduction)) {
        p->MarketValue = oldValue;
        return CommandResult::Refused(0);
    }
    // Deliberate: a computer club's purchase from a human club does not lower its cash.
    Teams[static_cast<std::size_t>(buyer)].Cash += UnitsToCurrency(price);
    if (mail == SaleMail::Send) SendMail(seller, MailSale, 0, player, buyer, static_cast<int>(price));
    return CommandResult::CarriedWithSquadAndCash();
}

Currency BuyOfferPrice(int32_t player) {
    const TPlayer *p = PlayerRow(player);
    const int32_t r = Random(100);
    if (!p) return 0;
    const Currency value = p->MarketValue;
    Currency price = value + UnitsToCurrency(PercentOfUnits(value, OfferSharePercent(r)));
    // Deliberate: an offer for a listed player is the asking price less 20 %.
    if (p->ForSale && p->AskingPrice <= price)
        price = p->AskingPrice - UnitsToCurrency(PercentOfUnits(p->AskingPrice, ListedOfferCutPercent));
    return price == 0 ? value : price;
}

CommandResult AcceptBuyOffer(int32_t club, int32_t player, int32_t buyer, Currency price) {
    if (!IsPlayerOf(PlayerRow(player), club)) return CommandResult::Refused(0);
    return SellPlayerToAiClub(player, buyer, SaleDeduction::Waived, SaleMail::None, CurrencyToUnits(price));
}

CommandResult AcceptLoanRequest(int32_t club, int32_t player, int32_t borrower) {
    const TPlayer *p = PlayerRow(player);
    if (!IsPlayerOf(p, club) || p->LoanStatus != 1 || !IsClub(borrower) || Teams[static_cast<std::size_t>(borrower)].Human)
        return CommandResult::Refused(0);
    if (!LendPlayer(player, borrower)) return CommandResult::Refused(0);
    CommandResult result = CommandResult::Carried();
    result.RedrawSquad = true;
    return result;
}
