#pragma once
// Substitutes from the bench: the replacement of an injured player and the computer's own changes
// (a missing goalkeeper, a defence short of centre-backs, tired players late in the match).
#include <cstdint>

#include "state/match_day_records.h"
#include "state/one_based.h"

// For each required position group 0..4, the groups a substitute may have, best first.
extern const ZeroBased<OneBased<int32_t, 5>, 5> SubstitutePreference;

// A substitution: the player going off and the one coming on, each -1 when none.
struct TSubstitution {
    int32_t Off = -1;
    int32_t On = -1;
};

// The bench place 1..7 of the best substitute for a square, over the first `preferences` groups of
// its preference row; 0 when the bench has none.
int FindBenchSubstitute(const TLineup &lineup, int32_t code, int preferences);
// The substitute for an injured starter, his bench place marked used; -1 when none.
int32_t AutoInjurySubstitute(TLineup &lineup, int32_t injuredPlayer);
// The computer's substitution for the side of the match in slot, made at once; (-1, -1) when none.
TSubstitution ComputerSubstitutions(TLineup &lineup, int32_t slot, int32_t side);
// Whom the computer would take off (p, or by mode 1 its most advanced player) and bring on for a
// square; the bench is left as it is.
TSubstitution ChooseComputerSubstitute(const TLineup &lineup, int32_t player, int32_t code, int32_t mode);
