#pragma once
// What a human coach changes in his side during a match on the in-match screen: a starter moved to
// another square, two starters swapped, a substitute brought on. Each works on the side's line-up
// of the match slot and takes effect at once; a change the rules refuse changes nothing. A side
// whose team is not human-managed takes no change at all.
#include <cstdint>

#include "state/match_day_records.h"

// Language text shown when the side has no substitution left.
constexpr int32_t NoSubstitutionsLeftText = 649;

// True when the coach may change that side of the match: a human-managed team.
bool CoachMayChange(int32_t slot, int32_t side);
// The line-up row of a side of the match, or nullptr.
TLineup *SideLineupRow(int32_t slot, int32_t side);

// Outfield slot 1..10 onto the square of code: refused for a player no longer on the pitch, for no
// square and for the goalkeeper's square (slot 11 alone holds it). The zone strengths are
// recomputed whatever the answer.
bool MoveStarterInMatch(int32_t slot, int32_t side, int lineupSlot, int32_t code);
// Starters of slots a and b (1..11) change places; the squares stay with the slots. Both must be on
// the pitch: a player sent off is not brought back, and no move leaves a slot empty.
bool SwapStartersInMatch(int32_t slot, int32_t side, int a, int b);

enum class CoachSubstitution { Made, Refused, NoneLeft };
struct CoachSubstitutionResult {
    CoachSubstitution Outcome = CoachSubstitution::Refused;
    int32_t Event = -1;  // the DayEvents row of the substitution
};
// The substitute of bench place 1..7 comes on for the starter of slot 1..11: the starter leaves the
// pitch, the substitute takes his slot and square, the bench place is used (-1), a substitution is
// used up and its event row is appended. Refused for an empty or used bench place, and for a slot
// whose player is not on the pitch (sent off, or none); NoneLeft when the side has used all its
// substitutions, the engine's included.
CoachSubstitutionResult SubstituteInMatch(int32_t slot, int32_t side, int lineupSlot, int benchPlace);
