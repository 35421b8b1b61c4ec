/*
 * Turns a computed salary demand into an answer to the coach's offer and, if it is accepted, into
 * changed contract fields on the player's row. OfferContract gets the demand from ContractDemand,
 * compares the offer with it and calls ApplyContract only on acceptance, so the other answers
 * leave the row untouched. The text parser and the stepper work on the offer alone.
 */
#include "club/contract_renewal.h"

#include <algorithm>

#include "club/club_rows.h"
#include "club/contracts.h"
#include "club/mail_writer.h"
#include "club/player_value.h"
#include "club/squad_totals.h"
#include "state/calendar_date.h"
#include "state/money.h"
#include "state/rounding.h"
#include "state/tables.h"

namespace {
constexpr int32_t LeagueKind = 1;
constexpr int64_t OfferCeilingFloor = 100000;
constexpr int32_t MaxOfferDigits = 7;

// A club high in its league pays for the ambition it offers less; long contracts cost more.
int32_t DemandRate(ContractLength length, int32_t tablePosition) {
    // Places up to 6 count as high. For twelve months a computed 1,000 becomes 1,200 there and 950
    // lower down.
    const bool high = tablePosition < 7;
    switch (length) {
        case ContractLength::SixMonths: return high ? 10 : -10;
        case ContractLength::TwelveMonths: return high ? 20 : -5;
        default: return high ? 30 : 10;
    }
}

TPlayer *ClubPlayer(int32_t player) {
    TPlayer *row = PlayerRow(player);
    return row && IsClub(row->Team) ? row : nullptr;
}
}  // namespace

int32_t ContractMonths(ContractLength length) {
    switch (length) {
        case ContractLength::TwelveMonths: return 12;
        case ContractLength::TwentyFourMonths: return 24;
        default: return 6;
    }
}

int64_t ContractDemand(int32_t player, ContractLength length) {
    const TPlayer *row = ClubPlayer(player);
    if (!row) return 0;
    const int64_t computed = ComputeSalaryDemand(player);
    const int32_t position = Teams[static_cast<std::size_t>(row->Team)].TablePosition[LeagueKind];
    int64_t demand = computed + RoundPercent(computed, DemandRate(length, position));
    // A player already paid enough, with time left, asks only a little more than he has.
    const int64_t salary = CurrencyToUnits(row->Salary);
    // The extra tenth is taken from the demand, not the salary: with a demand of 1,300 and a
    // salary of 1,500, he asks 1,630.
    if (salary >= demand && row->ContractEnd - CurrentDate() > 30) demand = salary + RoundPercent(demand, 10);
    return demand;
}

ContractOfferResult OfferContract(int32_t player, int64_t offer, ContractLength length) {
    if (!ClubPlayer(player)) return {};
    const int64_t demand = ContractDemand(player, length);
    // Both limits must be passed: with a demand of 10,000 an offer of 100,000 is still accepted,
    // and with 30,000 the first refused offer is 150,001.
    if (offer > OfferCeilingFloor && offer > 5 * demand) return {OfferAnswer::FarTooHigh, demand};
    if (offer < demand) return {OfferAnswer::CounterDemand, demand};
    ApplyContract(player, offer, length);
    return {OfferAnswer::Accepted, demand};
}

CommandResult ApplyContract(int32_t player, int64_t salary, ContractLength length) {
    TPlayer *row = ClubPlayer(player);
    if (!row || salary < 0) return CommandResult::Refused(0);
    if (row->ForSale) {
        row->ForSale = 0;
        row->AskingPrice = row->MarketValue;
    }
    SetContractEndInMonths(ContractMonths(length), player);
    // Read before the salary is overwritten below, since the raise is measured against it. From
    // 1,000, a new salary of 1,300 changes no morale but 1,301 does.
    const int64_t oldSalary = CurrencyToUnits(row->Salary);
    if (salary - oldSalary > RoundPercent(oldSalary, 30)) {
        row->Morale = std::min(row->Morale + 1, 3);
        SendMail(row->Team, 2, 1, player, 0, 0);
    }
    row->Salary = UnitsToCurrency(salary);
    // Must follow the salary change, or the total would be computed from the old salary.
    RecomputeWageBill(row->Team);
    return CommandResult::Carried();
}

std::optional<int64_t> ParseContractOffer(std::u16string_view text) {
    // The length limit also keeps the sum below far from overflowing.
    if (text.empty() || text.size() > MaxOfferDigits) return std::nullopt;
    int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (value <= 0) return std::nullopt;
    return value;
}

int64_t StepContractOffer(int64_t offer, bool up) {
    // The last step up goes from 9,999,499 to 9,999,999, the largest number ParseContractOffer
    // accepts.
    if (up && offer <= 9999499) offer += 500;
    if (!up && offer > 500) offer -= 500;
    return std::max<int64_t>(offer, 0);
}
