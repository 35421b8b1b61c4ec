#pragma once
// The coach offers one of his players: on the transfer list with an asking price, where computer
// clubs may buy him between rounds, or at once in an auction of his own with a minimum price. The
// sell dialog's rules: the share a sale would keep back, the price fields in thousands, the two
// commands.
#include <cstdint>
#include <string>

#include "club/command_result.h"

// The share in percent the dialog warns of (12 .. 30) while the contract runs; 0 beyond a million
// days; -1 when the contract is not after today, and the note is not shown.
int32_t SaleDeductionNotePercent(int32_t player);

// What a price field in thousands holds: empty (no price, confirm disabled), a price above 0
// (confirm enabled), or anything else, which the field replaces with "1000" and confirm stays
// disabled until the coach types again.
enum class PriceFieldState { Empty, Price, Reset };
struct PriceField {
    PriceFieldState State = PriceFieldState::Empty;
    int64_t Thousands = 0;
};
PriceField ReadPriceField(const std::string &text);
// The price a confirmed field stands for, in thousands: an empty field counts as 100.
int64_t ConfirmedThousands(const std::string &text);
constexpr const char *ResetPriceText = "1000";

// Whether the club may offer the player at all: his club's own player, not on loan there.
bool MayOfferPlayer(int32_t club, int32_t player);
// Lists the player for sale at an asking price of thousands x 1,000 units; the squad row redraws.
CommandResult ListPlayerForSale(int32_t club, int32_t player, int64_t thousands);
// Checks the player may go to his coach's own auction at a minimum price of thousands x 1,000
// units; the auction screen then holds it.
CommandResult OfferPlayerAtAuction(int32_t club, int32_t player, int64_t thousands);
