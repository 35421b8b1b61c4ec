/*
 * Holds the rules behind the sell dialog: the text of a price field becomes a state and an amount
 * in thousands, and the two commands take such an amount. ListPlayerForSale writes the sale flag
 * and asking price into the player's row, while OfferPlayerAtAuction only checks and leaves the
 * tables alone. Both commands repeat the ownership and loan check themselves, so a caller need not
 * have asked first.
 */
#include "club/player_sale.h"

#include <cctype>

#include "club/club_rows.h"
#include "club/loans.h"
#include "club/transfers.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
constexpr int64_t EmptyFieldThousands = 100;
// The fields hold six digits; a longer text (pasted) is no price of theirs.
constexpr std::size_t MaxDigitsRead = 12;
}  // namespace

int32_t SaleDeductionNotePercent(int32_t player) {
    const TPlayer *p = PlayerRow(player);
    const DateValue today = CurrentDate();
    if (!p || p->ContractEnd <= today) return -1;
    return SaleDeductionPercent(Round(p->ContractEnd - today));
}

PriceField ReadPriceField(const std::string &text) {
    if (text.empty()) return {};
    std::size_t start = text[0] == '-' || text[0] == '+' ? 1 : 0;
    // A lone sign holds no digits and resets. The length limit also keeps the sum below within 64
    // bits.
    if (start == text.size() || text.size() - start > MaxDigitsRead) return {.State = PriceFieldState::Reset};
    int64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return {.State = PriceFieldState::Reset};
        value = value * 10 + (text[i] - '0');
    }
    if (text[0] == '-') value = -value;
    // Zero and negative amounts reset as well: "+250" gives a price of 250, while "-5" and "0"
    // give Reset.
    if (value <= 0) return {.State = PriceFieldState::Reset};
    return {.State = PriceFieldState::Price, .Thousands = value};
}

int64_t ConfirmedThousands(const std::string &text) {
    const PriceField field = ReadPriceField(text);
    return field.State == PriceFieldState::Price ? field.Thousands : EmptyFieldThousands;
}

bool MayOfferPlayer(int32_t club, int32_t player) {
    const TPlayer *p = PlayerRow(player);
    return p && IsClub(club) && p->Team == club && p->LoanStatus != 2 && !FindActiveLoan(player);
}

CommandResult ListPlayerForSale(int32_t club, int32_t player, int64_t thousands) {
    if (!MayOfferPlayer(club, player) || thousands <= 0) return CommandResult::Refused(0);
    // MayOfferPlayer has found the row, so the index is valid here.
    TPlayer &p = Players[static_cast<std::size_t>(player)];
    p.ForSale = 1;
    p.AskingPrice = UnitsToCurrency(thousands * 1000);
    CommandResult result = CommandResult::Carried();
    result.RedrawSquad = true;
    return result;
}

CommandResult OfferPlayerAtAuction(int32_t club, int32_t player, int64_t thousands) {
    if (!MayOfferPlayer(club, player) || thousands <= 0) return CommandResult::Refused(0);
    return CommandResult::Carried();
}
