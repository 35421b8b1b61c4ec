#pragma once
// A human coach renews a player's contract: the player's demand for the length offered and the
// club's place in its league, the offer against it (accepted, answered with a counter-demand, or
// refused as far too high), and the new contract itself.
#include <cstdint>
#include <optional>
#include <string_view>

#include "club/command_result.h"

// The lengths offered, in the order of the dialog's list: 6, 12 and 24 months.
enum class ContractLength : int32_t { SixMonths, TwelveMonths, TwentyFourMonths };
int32_t ContractMonths(ContractLength length);

// The weekly salary (whole units) the player asks for a contract of that length.
int64_t ContractDemand(int32_t player, ContractLength length);

enum class OfferAnswer { Accepted, CounterDemand, FarTooHigh, Refused };
struct ContractOfferResult {
    OfferAnswer Answer = OfferAnswer::Refused;
    int64_t Demand = 0;  // what the player asks; the most one may offer is five times it
};
// Makes an offer: at or above the demand the contract is signed at the offer; below it the player
// answers with his demand; above 100,000 and five times the demand it is refused (text 389) and
// nothing happens. Refused for a player who is not at a club.
ContractOfferResult OfferContract(int32_t player, int64_t offer, ContractLength length);

// Signs the contract at a weekly salary (whole units): off the transfer list with his asking
// price his market value again, the new end date, morale up (to 3 at most) and a mail when the
// raise is above 30 %, and the club's wage bill recomputed. Refused for a player who is not at a
// club or a salary below 0.
CommandResult ApplyContract(int32_t player, int64_t salary, ContractLength length);

// The offer box's text as an offer: a whole number above 0 of at most 7 digits, else nothing
// (the offer button stays off).
std::optional<int64_t> ParseContractOffer(std::u16string_view text);
// The offer after one click on the up-down: +500 up to 9,999,499, -500 above 500, never below 0.
int64_t StepContractOffer(int64_t offer, bool up);
