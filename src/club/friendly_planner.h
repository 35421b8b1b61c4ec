#pragma once
// The friendly planner's rules: the fee of a friendly, the days a club may still book, who may be
// asked, and whether a proposal can go ahead. Booking it (a Friendlies row and its fixture) lives
// above the season's fixtures, in match/friendly_booking.h.
#include <cstdint>
#include <string>
#include <vector>

#include "state/calendar_date.h"

// The fee in whole units of a friendly against the opponent, at its ground (away) or at home, by
// its division in the club's own country or its level abroad; 0 outside the table.
int32_t FriendlyFee(int32_t club, int32_t opponent, bool home);
// Some friendly, played or not, has the club as a side on that calendar day.
bool ClubBusyOn(int32_t club, int32_t day);
// Some open friendly of the club is on that day.
bool HasFriendlyOn(int32_t club, int32_t day);

// The days the planner offers: free of competition, after today, not after the last day allowed,
// without an open friendly of the club. In the pre-season mode the last day allowed is the first
// league day, whose date the notice names (text 686); without a league day, and otherwise, day 148.
struct FreeFriendlyDays {
    std::vector<int32_t> Days;
    bool HasNotice = false;
    DateValue NoticeDate = 0;
};
FreeFriendlyDays FillFreeDates(int32_t club, bool preseason);
// Every club in the game but this one, by the bytes of their names.
std::vector<int32_t> FriendlyOpponents(int32_t club);

// What the planner may do with a proposal: the text of its refusal (693 the opponent is busy that
// day, 695 the club's cash is below the fee) or the fee the confirmation asks for.
struct FriendlyProposal {
    int32_t RefusalText = 0;
    int32_t Fee = 0;
    bool OpponentHuman = false;
};
FriendlyProposal ProposeFriendly(int32_t club, int32_t day, int32_t opponent, bool home);
