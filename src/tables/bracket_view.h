#pragma once
// The knock-out trees of the national cups and of the continental cups, walked from the scheduled
// ties in Fixtures (two consecutive entries per tie, first leg first, stage after stage), and the
// score text of a tie. Where the walk starts is found by the caller (the first fixture of the
// first round), so this reads nothing but the tables.
#include <cstdint>
#include <string>
#include <vector>

#include "state/competition_records.h"

// The first leg's result, then the second leg's from the side of the tie's first club, then a
// shoot-out as stored with the first leg: "1x0-0x1;P:4x3". Empty while the first leg is unplayed;
// second may be null when the tie has no second entry.
std::u16string TieScoreText(const TFixture &first, const TFixture *second);

struct BracketTie {
    int32_t Slot = 0;       // the place of the tie in the tree, from 1
    int32_t First = -1;     // the clubs; Second -1 for a club standing alone (a bye, or the first
    int32_t Second = -1;    // column of a cup that starts in its second phase)
    std::u16string Score;
    bool Crests = false;    // the first column shows the clubs' small crests
};

// The national cup's tree of 31 ties. firstRound is the first first-phase fixture of the cup (-1
// when it has none: the cup starts in its second phase at secondRound, slots 17..31, and its clubs
// also stand one by one in the first column). The walk stops at the first tie not yet drawn (both
// clubs -1); a tie drawn with one club only is a bye and shows that club alone.
std::vector<BracketTie> CupBracket(int32_t firstRound, int32_t secondRound);
// The continental knock-out tree of 15 ties from the first round-of-16 fixture (-1 for none).
std::vector<BracketTie> ContinentalBracket(int32_t roundOf16);

// The winner of a league's national cup this season once its final is over; -1 before or for none.
int32_t CupChampion(int league);
// The winner of a continental cup (kind 4 or 6) in zone 1 (South America) or 2 (Europe) this season;
// -1 for none.
int32_t ContinentalChampion(int kind, int zone);
