/*
 * Carries out purchases, bids and loans between the user's club and another, each as a chain of
 * checks that ends in a transfer or loan. DealablePlayer guards all of them and the buttons, and
 * the later steps index Players and Teams directly on the strength of it. Questions to a human
 * seller or about a salary go through MarketPort before the salary or the transfer is touched.
 * Every outcome is a DealResult, whose text number DealMessage turns into words, with 0 meaning no
 * message.
 */
#include "club/market_deals.h"

#include "club/bid_acceptance.h"
#include "club/club_rows.h"
#include "club/computer_market.h"
#include "club/division_gap.h"
#include "club/loans.h"
#include "club/transfers.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int32_t TextBought = 310;
constexpr int32_t TextLoanRefused = 309;
constexpr int32_t TextTooManyLoans = 316;
constexpr int32_t TextBidRefused = 561;
constexpr int32_t TextWillNotMoveDown = 560;
constexpr int32_t TextDemandStart = 562, TextDemandMiddle = 563;
constexpr int32_t MaxLoansAtClub = 2;
constexpr int32_t OnLoanHere = 2, OfferedForLoan = 1;
constexpr int32_t MinimumAvailableToSell = 11;

// There is no range test here, so a caller must already know that the number is a club's.
TTeam &TeamOf(int32_t team) { return Teams[static_cast<std::size_t>(team)]; }

// The player of another club the user's club may deal for: both clubs, room in the user's squad,
// and not a player the shown club has itself borrowed.
const TPlayer *DealablePlayer(int32_t player, int32_t userClub) {
    const TPlayer *p = PlayerRow(player);
    // The club tests come first because the next line looks up the user's club without a range
    // check.
    if (!p || !IsClub(p->Team) || !IsClub(userClub) || p->Team == userClub) return nullptr;
    if (TeamOf(userClub).SquadSize >= FullSquadForDeals || p->LoanStatus == OnLoanHere) return nullptr;
    return p;
}

// What the purchase at the asking price charges, in whole units.
int64_t AskingPriceUnits(const TPlayer &p) { return CurrencyToUnits(p.AskingPrice); }

// The seller keeps enough players for a match, and his last goalkeeper.
bool SellerCanSpare(const TPlayer &p) {
    const TTeam &seller = TeamOf(p.Team);
    if (seller.AvailablePlayers < MinimumAvailableToSell) return false;
    return !(p.Position == 0 && seller.PositionCounts[0] == 1);
}

DealResult Refused(int32_t player, int32_t text = 0, bool names = false) {
    return {CommandResult::Refused(text), player, 0, names};
}

// The player takes the raised salary before he moves, so that both wage bills follow it; a sale the
// transfer refuses leaves him as he was.
bool SellWithSalary(int32_t player, int32_t buyer, int64_t price, int32_t multiple) {
    TPlayer &p = Players[static_cast<std::size_t>(player)];
    // The old salary is kept so that a refused transfer can put back the exact amount rather than
    // divide the raise out again.
    const Currency salary = p.Salary;
    p.Salary = salary * multiple;
    if (TransferPlayer(player, buyer, price)) return true;
    p.Salary = salary;
    return false;
}

bool PlayerAcceptsMove(int32_t player, int32_t multiple) {
    // A multiple of 1 or less asks nothing. With a salary of 2000 and a multiple of 3 the question
    // is about 6000, the same sum SellWithSalary sets later; nothing is changed here.
    if (multiple <= 1) return true;
    const Currency salary = Players[static_cast<std::size_t>(player)].Salary;
    return MarketPort().AcceptSalaryDemand({player, salary * multiple, multiple});
}

DealResult Sold(int32_t player, int64_t price, int32_t text) { return {CommandResult::Carried(text), player, price}; }
}  // namespace

ClubScreenButtons ClubScreenButtonsFor(int32_t player, int32_t userClub) {
    const TPlayer *p = DealablePlayer(player, userClub);
    if (!p) return {};
    ClubScreenButtons b;
    b.Bid = true;
    b.Loan = p->LoanStatus == OfferedForLoan;
    // The price is cut to whole units and converted back, so cash is compared with the amount
    // BuyAtAskingPrice charges.
    b.Buy = p->ForSale && UnitsToCurrency(AskingPriceUnits(*p)) <= TeamOf(userClub).Cash && SellerCanSpare(*p);
    return b;
}

bool CanBid(int32_t userClub, int64_t bid) {
    // A bid of the club's entire cash is allowed; zero and negative bids are not.
    return IsClub(userClub) && bid > 0 && UnitsToCurrency(bid) <= TeamOf(userClub).Cash;
}

std::u16string DealMessage(const DealResult &deal) {
    if (deal.Result.Text == 0) return {};
    std::u16string text = GetLanguageText(deal.Result.Text);
    const TPlayer *p = PlayerRow(deal.Player);
    if (deal.NamesPlayer && p) text = Cp1252ToUtf16(p->Name.view()) + u" " + text;
    return text;
}

DealResult BuyAtAskingPrice(int32_t player, int32_t buyer) {
    // The button's rules are run again at the moment of buying, so a change in cash or squad since
    // the button was drawn still counts.
    if (!ClubScreenButtonsFor(player, buyer).Buy) return Refused(player);
    const TPlayer &p = Players[static_cast<std::size_t>(player)];
    const int64_t price = AskingPriceUnits(p);
    // Worked out before the sale, while the player's team field still names the seller.
    const int32_t multiple = IsTopLeagueCountry(TeamOf(p.Team).Country) ? ClubScreenSalaryMultiple(player, buyer) : 1;
    if (!PlayerAcceptsMove(player, multiple)) return Refused(player);
    if (!SellWithSalary(player, buyer, price, multiple)) return Refused(player);
    return Sold(player, price, TextBought);
}

DealResult BidForPlayer(int32_t player, int32_t buyer, int64_t bid) {
    if (!DealablePlayer(player, buyer) || !CanBid(buyer, bid)) return Refused(player);
    // The seller's number is copied now because the replacement purchase at the end needs it after
    // the player has moved.
    const int32_t seller = Players[static_cast<std::size_t>(player)].Team;
    // A human seller answers for himself: no value rule, no division gap, no replacement.
    if (TeamOf(seller).Human) {
        // This path asks for no salary raise either, and a completed sale returns text 0, so it
        // shows no message.
        if (!MarketPort().AcceptBidAsSeller({player, buyer, UnitsToCurrency(bid)})) return Refused(player);
        return TransferPlayer(player, buyer, bid) ? Sold(player, bid, 0) : Refused(player);
    }
    // The seller answers before the player does: a rejected bid returns text 561 without the
    // division gap being looked at.
    const BidAnswer answer = IsBidAccepted(player, UnitsToCurrency(bid));
    if (!answer.Accepted) return Refused(player, TextBidRefused);
    const BidGap gap = BidDivisionGap(player, buyer);
    if (gap.Refused) return Refused(player, TextWillNotMoveDown, true);
    if (!PlayerAcceptsMove(player, gap.SalaryMultiple)) return Refused(player);
    // Read before the sale and passed on as the strength for the seller's replacement search.
    const int32_t strength = Players[static_cast<std::size_t>(player)].Strength;
    if (!SellWithSalary(player, buyer, bid, gap.SalaryMultiple)) return Refused(player);
    // A negative group means that no replacement is sought. The search runs only once the sale has
    // gone through, so a failed transfer sets off no second purchase.
    if (answer.ReplacementGroup >= 0) BuyPlayerForPosition(seller, answer.ReplacementGroup, strength, bid);
    // The bought text appears only when the player moved on a raised salary; at a multiple of 1
    // the deal succeeds without a message.
    return Sold(player, bid, gap.SalaryMultiple > 1 ? TextBought : 0);
}

DealResult BorrowPlayer(int32_t player, int32_t borrower) {
    const TPlayer *p = DealablePlayer(player, borrower);
    if (!p || p->LoanStatus != OfferedForLoan) return Refused(player);
    // A club with two borrowed players is turned away before the lending side is asked about a
    // third.
    if (CountPlayersOnLoanAt(borrower) >= MaxLoansAtClub) return Refused(player, TextTooManyLoans);
    if (!IsLoanAccepted(player, borrower)) return Refused(player, TextLoanRefused, true);
    return LendPlayer(player, borrower) ? Sold(player, 0, 0) : Refused(player);
}

std::u16string SalaryDemandText(const SalaryDemandPrompt &demand) {
    const TPlayer *p = PlayerRow(demand.Player);
    if (!p) return {};
    // The box shows the whole-unit salary times the multiple; the raise itself is exact.
    const int64_t shown = CurrencyToUnits(p->Salary) * demand.Multiple;
    // With a salary of 1500 units and a multiple of 2, the line ends in "2:$" followed by the
    // formatted 3000.
    return GetLanguageText(TextDemandStart) + u" " + Cp1252ToUtf16(p->Name.view()) + u" " +
           GetLanguageText(TextDemandMiddle) + u" " + Utf8ToUtf16(std::to_string(demand.Multiple)) + u":$" +
           Cp1252ToUtf16(FormatNumber(shown));
}
