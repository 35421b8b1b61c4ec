#pragma once
// What a move down the divisions costs a buying or borrowing club: a player who leaves a higher
// division for a lower one asks for a multiple of his salary, or his club refuses to let him go.
// The tables differ for leagues of 20-club and 10-club divisions, and between a purchase at the
// asking price, an accepted bid and a loan.
#include <cstdint>

// The salary multiple a purchase at the asking price asks for (1: the price alone buys him). Never
// a refusal: the seller listed him.
int32_t ClubScreenSalaryMultiple(int32_t player, int32_t buyer);

// What an accepted bid meets: kept as it is, a salary multiple, or the selling club's refusal.
struct BidGap {
    bool Refused = false;
    int32_t SalaryMultiple = 1;
};
BidGap BidDivisionGap(int32_t player, int32_t buyer);

// Whether the player's club lends him to the borrower, by divisions and the lending club's level.
bool IsLoanAccepted(int32_t player, int32_t borrower);
