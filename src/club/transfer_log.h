#pragma once
// What a sale or a loan move leaves on record: one row of the transfer log, and the news of a star
// who joins a great club, sent to the coach whose turn it is.
#include <cstdint>

// Appends a Transfers row dated today; the price in whole units (0 for a loan move), held at the
// 32-bit limit of the saved record.
void LogTransfer(int32_t player, int32_t from, int32_t to, int64_t price);
// News mail to the current club when a star joins another club of level 23 or more.
void AnnounceStarMove(int32_t player, int32_t to);
