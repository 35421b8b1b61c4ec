#pragma once
// The close of a day of the club world tournament (kind 5) or a national-team tournament (kinds 7,
// 8, 9): the knock-out scores into their ties, level ties decided by shoot-out, losers out, the next
// stage's pairings, the stage counter moved on and, after the final, placings, titles, prizes and
// ranking points. The group tables and the pairings out of the groups are the results screen's.
#include <cstdint>
#include <vector>

class RoundTickObserver;

// ties: per match slot (element 0 unused) the row of NationalKnockout / ClubWorldCupTies it played.
// onClock: the round ran on the clock, so its shoot-outs may be shown and are followed by a pause.
void FinishNationalTournamentRound(int32_t kind, const std::vector<int32_t> &ties, bool onClock,
                                   RoundTickObserver *observer);
void FinishClubWorldCupRound(const std::vector<int32_t> &ties, bool onClock, RoundTickObserver *observer);
