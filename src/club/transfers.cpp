/*
 * Carries out a sale from the first check to the last mail. TransferPlayer refuses bad input
 * before it writes anything, then moves the player, works out the seller's deduction from the old
 * contract, replaces that contract, books the money on both clubs and logs the deal. The steps
 * after that reset the player and settle both squads; the star check runs last because it counts
 * the buyer's new squad.
 */
#include "club/transfers.h"

#include <algorithm>

#include "club/club_rows.h"
#include "club/contracts.h"
#include "club/loans.h"
#include "club/mail_writer.h"
#include "club/player_moves.h"
#include "club/team_players.h"
#include "club/transfer_log.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int MailTooManyStars = 11;
constexpr int32_t StarsWithoutQuarrel = 3;

struct Settlement {
    int64_t deduction = 0;
    int64_t net = 0;
};

// A human club that sells a player whose contract still runs loses a share of the price.
Settlement SaleSettlement(const TPlayer &p, const TTeam &seller, int64_t price, SaleDeduction deduction) {
    // Both fields at zero stand for no deduction; SettleMoney then credits the full price.
    Settlement s;
    const DateValue today = CurrentDate();
    if (deduction == SaleDeduction::Waived || !seller.Human || p.ContractEnd <= today) return s;
    const int64_t daysLeft = Round(p.ContractEnd - today);
    s.deduction = RoundPercent(price, SaleDeductionPercent(daysLeft));
    s.net = price - s.deduction;
    return s;
}

// The season sum gets the full price, the cash only the net. At 1,000,000 with 45 days left, 15
// percent is kept back: income 1,000,000, deductions 150,000, seller's cash +850,000, buyer's cash
// -1,000,000.
void SettleMoney(int32_t seller, int32_t buyer, int64_t price, const Settlement &s) {
    TFinance &sellerSums = *FinanceOf(seller);
    TFinance &buyerSums = *FinanceOf(buyer);
    sellerSums.TransferIncome = SaturatingAdd(sellerSums.TransferIncome, price);
    Teams[static_cast<std::size_t>(seller)].Cash += UnitsToCurrency(s.net > 0 ? s.net : price);
    buyerSums.TransferSpending = SaturatingAdd(buyerSums.TransferSpending, price);
    Teams[static_cast<std::size_t>(buyer)].Cash -= UnitsToCurrency(price);
    if (s.net > 0) sellerSums.SaleDeductions = SaturatingAdd(sellerSums.SaleDeductions, s.deduction);
}

// A human club that gathers more than three stars may see them quarrel over who is the leader.
void CheckTooManyStars(int32_t player, int32_t buyer) {
    TTeam &club = Teams[static_cast<std::size_t>(buyer)];
    if (!Players[static_cast<std::size_t>(player)].Star || !club.Human) return;
    int32_t stars = 0;
    ForEachPlayerOfTeam(buyer, [&](int32_t p) { stars += Players[static_cast<std::size_t>(p)].Star ? 1 : 0; });
    // The new arrival is already counted, so he may be the fourth star himself. Draws 21 to 99
    // then trigger the quarrel, 79 in 100.
    if (stars > StarsWithoutQuarrel && Random(100) > 20) {
        club.Morale = std::max(1, club.Morale - 1);
        SendMail(buyer, MailTooManyStars, 0, player, 0, 0);
    }
}

bool CanSell(const TPlayer *p, int32_t buyer, int64_t price) {
    return p && IsClub(p->Team) && IsClub(buyer) && p->Team != buyer && price >= 0 && FinanceOf(p->Team) &&
           FinanceOf(buyer);
}
}  // namespace

int32_t SaleDeductionPercent(int64_t daysLeft) {
    struct Band {
        int64_t lastDay;
        int32_t percent;
    };
    // Last days are inclusive: 30 days left gives 12 percent, 31 gives 15.
    constexpr Band bands[] = {{30, 12}, {60, 15}, {90, 20}, {180, 22}, {360, 25}, {1'000'000, 30}};
    for (const Band &band : bands)
        if (daysLeft <= band.lastDay) return band.percent;
    return 0;
}

bool TransferPlayer(int32_t player, int32_t buyer, int64_t price, SaleDeduction deduction) {
    TPlayer *p = PlayerRow(player);
    if (!CanSell(p, buyer, price) || FindActiveLoan(player)) return false;
    // Kept now, as the next line overwrites it and the later steps need both clubs.
    const int32_t seller = p->Team;
    p->Team = buyer;
    p->ShirtNumber = 0;
    p->LoanStatus = 0;
    // Must come before the new contract is set, since it reads the old ContractEnd.
    const Settlement settlement = SaleSettlement(*p, Teams[static_cast<std::size_t>(seller)], price, deduction);
    SetContractEndInWeeks(TransferContractWeeks(), player);
    SettleMoney(seller, buyer, price, settlement);
    if (Teams[static_cast<std::size_t>(seller)].Human && Teams[static_cast<std::size_t>(buyer)].Human)
        p->NewArrival = 1;  // he plays for his new club from the next match day on
    LogTransfer(player, seller, buyer, price);
    AnnounceStarMove(player, buyer);
    StartAfresh(*p);
    SettleTeamChange(player, seller, buyer);
    CheckTooManyStars(player, buyer);
    return true;
}
